/*
 * Turns a gem reward into a burst of icons that fly to the gem counter, and a kill's gem into a
 * single flight. Both ClaimGem overloads end in Burst, which splits the amount, shows the "+N"
 * label and describes the flight for the base class to run; Credit adds a share to the player's
 * gems.
 */
#include "game/hud/GemClaimFx.h"

#include <string>

#include "game/core/GameManager.h"

namespace game {

void GemClaimFx::Awake() {
    if (auto* label = gemReward.Get()) _originTextPos = label->GetTransform().GetPosition();
}

void GemClaimFx::Credit(double share) {
    if (auto* gm = Manager()) gm->AddGem(static_cast<int>(share));
}

void GemClaimFx::ClaimGem(int value, engine::Transform* spawn, int loops, float interval) {
    glm::vec3 at = spawn ? spawn->GetPosition() : glm::vec3(0.0f);
    // The pointer is valid only during this call; Burst turns it into an offset held by value, so
    // no flight keeps it.
    Burst(value, spawn ? &at : nullptr, loops, interval);
}

void GemClaimFx::ClaimGem(int value, glm::vec3 spawn, int loops, float interval) {
    Burst(value, &spawn, loops, interval);
}

void GemClaimFx::Burst(int value, const glm::vec3* spawn, int loops, float interval) {
    std::vector<double> shares = Split(value, loops);
    if (shares.empty()) return;
    glm::vec3 origin = spawnTrans ? spawnTrans->GetTransform().GetPosition() : glm::vec3(0.0f);
    // Moves the whole burst: with the origin at x 100 and a spawn at x 300 the offset is 200, so
    // icons start at 300 and the spread area shifts by 200 too.
    glm::vec3 offset = spawn ? *spawn - origin : glm::vec3(0.0f);
    if (auto* label = gemReward.Get()) {
        if (spawn) label->GetTransform().SetPosition(*spawn + glm::vec3(0, -kLabelDrop, 0));
        label->SetText("+" + std::to_string(value));
        label->GetGameObject().SetActive(true);
    }
    Flight f;
    f.icon = &gemClaimTemplate;
    f.from = [origin, offset] { return origin + offset; };
    f.to = [this, offset] { return SpreadPoint(minRdTrans, maxRdTrans) + offset; };
    f.moveSeconds = 0.5f;
    f.saveAfter = true;
    StartBurst(shares, f, interval, gemReward.Get(), _originTextPos);
}

void GemClaimFx::SpawnGemInKillEnemy(int value) {
    if (value <= 0) return;
    Flight f;
    f.icon = &gemIconTemplate;
    glm::vec3 at = spawnTrans ? spawnTrans->GetTransform().GetPosition() : glm::vec3(0.0f);
    f.from = [at] { return at; };
    f.popScale = 2.5f;
    f.popSeconds = 0.5f;
    f.flySeconds = 0.5f;
    f.sound = false;
    engine::GameObject* gem = Launch(value, f);
    if (!gem) return;
    if (auto* text = gem->GetTransform().Find("Text"))
        if (auto* label = text->GetComponent<engine::Label>()) label->SetText(std::to_string(value));
}

}  // namespace game
