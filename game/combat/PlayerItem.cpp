/*
 * Shows the selected tier's weapon either in the hand or as a model spawned at the hide socket.
 * OnEnable hides the in-hand models, then spawns the stored one or, in the tournament scene, puts
 * the weapon straight in the hand. Later draws and stores go through UpdateWeapon, which switches
 * between the two models and records the one in use.
 */
#include "game/combat/PlayerItem.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

void PlayerItem::OnEnable() {
    for (auto& w : weapons)
        if (auto* go = w.Get()) go->SetActive(false);
    CheckWeapon();
}

int PlayerItem::Tier() const {
    auto* gm = GameManager::Existing();
    return gm ? gm->data.weapon.currentSelectedIndex : 0;
}

engine::GameObject* PlayerItem::TierWeapon() const {
    const int tier = Tier();
    if (tier < 0 || tier >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<size_t>(tier)].Get();
}

void PlayerItem::CheckWeapon() {
    engine::Scene* scene = GetEngine().GetActiveScene();
    if (scene && scene->GetName() == "FightTourament")
        UpdateWeapon(weaponTransform.Get());
    else
        SpawnWeapon();
}

void PlayerItem::SpawnEffectAt(engine::GameObject* at) {
    if (!at || effect.name.empty()) return;
    PoolHelper::Spawn(effect, at->GetTransform().GetPosition(), glm::quat(1, 0, 0, 0));
}

void PlayerItem::SpawnWeapon() {
    // Only the model spawned here is replaced: the in-hand models belong to the hand socket.
    if (auto* old = weaponWhenStore.Get()) {
        SpawnEffectAt(old);
        GetEngine().Destroy(old);
    }
    auto* cfg = ConfigManager::Existing();
    const int tier = Tier();
    if (!cfg || tier < 0 || tier >= static_cast<int>(cfg->weapon.equimentInfors.size())) return;
    engine::GameObject* model = GetEngine().Instantiate(
        cfg->weapon.equimentInfors[static_cast<size_t>(tier)].obj, hideWeaponTransform.Get());
    model->GetTransform().localPosition = glm::vec3(0.0f);
    // Both handles start on the same model. Drawing moves currentWeapon to the in-hand model,
    // while weaponWhenStore stays, so that the sword can be shown here again and the next spawn
    // knows what to destroy.
    currentWeapon = weaponWhenStore = engine::Ref<engine::GameObject>(model);
    SpawnEffectAt(model);
}

void PlayerItem::UpdateWeapon(engine::GameObject* socket) {
    engine::GameObject* inHand = TierWeapon();
    engine::GameObject* sheathed = weaponWhenStore.Get();
    engine::GameObject* used = nullptr;
    // Any socket other than the hand, a missing one included, counts as storing.
    if (socket && socket == weaponTransform.Get()) {
        if (inHand) inHand->SetActive(true);
        if (sheathed) sheathed->SetActive(false);
        used = inHand;
    } else {
        if (sheathed) sheathed->SetActive(true);
        if (inHand) inHand->SetActive(false);
        used = sheathed;
    }
    // Recorded even when the tier has no model, so that currentWeapon does not keep pointing at
    // the one just hidden.
    currentWeapon = engine::Ref<engine::GameObject>(used);
    if (!used) return;
    used->GetTransform().localPosition = glm::vec3(0.0f);
    SpawnEffectAt(used);
}

void PlayerItem::DrawSword() {
    UpdateWeapon(weaponTransform.Get());
}

void PlayerItem::StoreSword() {
    UpdateWeapon(hideWeaponTransform.Get());
}

bool PlayerItem::Drawn() const {
    engine::GameObject* inHand = TierWeapon();
    // The null test matters: without an in-hand model, an empty currentWeapon would compare equal
    // and count as drawn.
    return inHand && currentWeapon.Get() == inHand;
}

}  // namespace game
