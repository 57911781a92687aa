/*
 * Sets up the date when the scene starts: spawns the player's avatar, makes sure it carries a
 * HumanDate and turns the pair face to face. The three actions are then passed on to whichever of
 * the two characters exist.
 */
#include "game/modes/date/DateManager.h"

#include <cmath>
#include <glm/glm.hpp>

#include "game/combat/CharacterManager.h"
#include "game/core/GameManager.h"

namespace game {

void DateManager::Start() {
    auto* cm = CharacterManager::Existing();
    auto* gm = GameManager::Existing();
    if (!cm || !gm) return;
    cm->SpawnPlayer(gm->data.armor.currentSelectedIndex);
    engine::GameObject* avatar = cm->AddPlayerInDate();
    if (!avatar) return;
    HumanDate* date = avatar->GetComponent<HumanDate>();
    // An existing component is reused, so one animation event does not pay through two. An added
    // one keeps the default isPlayer = true and is therefore the one that pays.
    if (!date) date = avatar->AddComponent<HumanDate>();
    playerDate = engine::Ref<HumanDate>(date);
    FaceEachOther();
}

void DateManager::FaceEachOther() {
    HumanDate* a = playerDate.Get();
    HumanDate* b = girlDate.Get();
    if (!a || !b) return;
    const glm::vec3 d = b->GetTransform().GetPosition() - a->GetTransform().GetPosition();
    // Yaw is measured from +Z and ignores height: a girl straight along +X gives 90 for the avatar
    // and 270 for her.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    a->GetTransform().SetEulerAngles({0, yaw, 0});
    b->GetTransform().SetEulerAngles({0, yaw + 180, 0});
}

void DateManager::HandShake() {
    if (auto* p = playerDate.Get()) p->HandShake();
    if (auto* g = girlDate.Get()) g->HandShake();
}

void DateManager::Hug() {
    if (auto* p = playerDate.Get()) p->Hug();
    if (auto* g = girlDate.Get()) g->Hug();
}

void DateManager::Kiss() {
    if (auto* p = playerDate.Get()) p->Kiss();
    if (auto* g = girlDate.Get()) g->Kiss();
}

}  // namespace game
