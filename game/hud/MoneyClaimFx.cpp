/*
 * Turns a coin reward into a burst of icons flying to the coin counter, and a kill's income into
 * one coin that rises and then flies there. ClaimMoney splits the amount, moves and fills the
 * label and passes a Flight to the base class; Credit adds a share to the player's money without
 * rounding it.
 */
#include "game/hud/MoneyClaimFx.h"

#include "game/core/GameManager.h"
#include "game/core/ui/Context.h"

namespace game {

void MoneyClaimFx::Awake() {
    if (auto* label = moneyReward.Get()) _originTextPos = label->GetTransform().GetPosition();
}

void MoneyClaimFx::Credit(double share) {
    if (auto* gm = Manager()) gm->AddMoney(share);
}

void MoneyClaimFx::ClaimMoney(double value, engine::Transform* spawn, int loops, float interval) {
    std::vector<double> shares = Split(value, loops);
    if (shares.empty()) return;
    glm::vec3 origin = spawnTrans ? spawnTrans->GetTransform().GetPosition() : glm::vec3(0.0f);
    glm::vec3 offset = spawn ? spawn->GetPosition() - origin : glm::vec3(0.0f);
    if (auto* label = moneyReward.Get()) {
        if (spawn) label->GetTransform().SetPosition(spawn->GetPosition() + glm::vec3(0, -kLabelDrop, 0));
        label->SetText("+" + Context::CompactString(value));
        label->GetGameObject().SetActive(true);
    }
    Flight f;
    f.icon = &moneyClaimTemplate;
    f.from = [origin, offset] { return origin + offset; };
    f.to = [this, offset] { return SpreadPoint(minRdTrans, maxRdTrans) + offset; };
    f.saveAfter = true;
    StartBurst(shares, f, interval, moneyReward.Get(), _originTextPos);
}

void MoneyClaimFx::SpawnMoneyInKillEnemy(double value) {
    // Written as a negated test so that NaN is refused as well as zero and negative amounts.
    if (!(value > 0)) return;
    Flight f;
    f.icon = &moneyIconTemplate;
    f.parent = root.Get();
    glm::vec3 at = SpreadPoint(minRdTrans, maxRdTrans);
    f.from = [at] { return at; };
    // The point is drawn once and shared by start and end, so the coin rises straight up by
    // kKillRise instead of crossing between two random points.
    f.to = [at] { return at + glm::vec3(0, kKillRise, 0); };
    f.startScale = -1;
    f.popSeconds = 0;
    f.moveSeconds = 0.7f;
    f.flyDelay = 0.05f;
    f.flySeconds = 0.5f;
    engine::GameObject* coin = Launch(value, f);
    if (!coin) return;
    if (auto* text = coin->GetTransform().Find("Text"))
        if (auto* label = text->GetComponent<engine::Label>())
            label->SetText("+" + Context::CompactString(value));
}

}  // namespace game
