/*
 * Sets up a challenger from its drawn values and reacts when the avatar enters or leaves its sense
 * area. LoadInfor stores the values, then spawns the weapon, works out the stats and spawns the
 * pet. An entry close by opens the duel offer and copies the challenger into GameManager, which
 * PvPNPCManager reads to restore it. Other entries play an emoji, paced by canActive and a delayed
 * call.
 */
#include "game/hub/PvPNPC.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"

namespace game {
namespace {

// The tier's multiplier, or 1 for a tier the configuration does not have.
double Multiplier(const GymEquimentConfig& config, int tier) {
    // Tiers count from 1 and the list from 0, so tier 1 reads entry 0. In a list of four, tiers 0
    // and 5 both give 1.
    const auto& tiers = config.equimentInfors;
    if (tier < 1 || tier > static_cast<int>(tiers.size())) return 1.0;
    return static_cast<double>(tiers[static_cast<size_t>(tier - 1)].multiplierA);
}

}  // namespace

// The fields are stored first because SpawnWeapon, ComputeStats and SpawnPets take no arguments
// and read them.
void PvPNPC::LoadInfor(int armorLv, int powerLv, int weaponLv,
                       std::vector<engine::Ref<engine::GameObject>> way, const std::string& fakeNm,
                       int reward, int slot, int petIndex) {
    currentArmorLv = armorLv;
    currentPowerLv = powerLv;
    currentWeaponLv = weaponLv;
    wayPoints = std::move(way);
    rewardMul = reward;
    index = slot;
    currentPetIndex = petIndex;
    if (auto* t = nameText.Get()) {
        // With rich text off, a name that contains markup characters is shown as written.
        t->richText = false;
        t->SetText(fakeNm);
    }
    if (auto* t = lvText.Get()) t->SetText("LEVEL " + std::to_string(powerLv));
    SpawnWeapon();
    ComputeStats();
    SpawnPets();
}

void PvPNPC::ComputeStats() {
    auto* cfg = Cfg();
    if (!cfg) return;
    const double bonus = GameManager::GetLevelBonus(currentPowerLv);
    // Health is level bonus × level curve × armor multiplier, and damage is the same with the
    // damage curve and the weapon. A bonus of 2, a curve value of 50 and a multiplier of 1.5 give
    // 150. Without a configuration both keep their earlier values, 0 at first.
    _health = bonus * cfg->pramConfig.playerHeathParamConfig.PlayerCurve(currentPowerLv) *
              Multiplier(cfg->armor, currentArmorLv);
    _dmg = bonus * cfg->pramConfig.playerDmgParamConfig.PlayerCurve(currentPowerLv) *
           Multiplier(cfg->weapon, currentWeaponLv);
}

void PvPNPC::SpawnWeapon() {
    auto* cfg = Cfg();
    engine::GameObject* at = weaponTrans.Get();
    if (!cfg || !at) return;
    const auto& tiers = cfg->weapon.equimentInfors;
    if (currentWeaponLv < 1 || currentWeaponLv > static_cast<int>(tiers.size())) return;
    const engine::Template& model = tiers[static_cast<size_t>(currentWeaponLv - 1)].obj;
    if (!model.build) return;
    engine::GameObject* weapon = GetEngine().Instantiate(model, at);
    // Clears the local pose, so the weapon takes its place and direction from weaponTrans.
    weapon->GetTransform().localPosition = glm::vec3(0.0f);
    weapon->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
}

void PvPNPC::SpawnPets() {
    auto* cfg = Cfg();
    if (!cfg || currentPetIndex < 0 || currentPetIndex >= static_cast<int>(cfg->petConfig.size())) return;
    const engine::Template& t = cfg->petConfig[static_cast<size_t>(currentPetIndex)].petTemplates;
    if (!t.build) return;
    engine::GameObject* pet = GetEngine().Instantiate(t, &GetGameObject());
    // The offset is added along the fixed z axis and does not turn with the challenger's facing.
    pet->GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0, 0, kPetOffset));
    pet->GetTransform().localRotation = GetTransform().localRotation;
}

void PvPNPC::SetLabels(bool shown) {
    for (auto* label : {nameText.Get(), lvText.Get()})
        if (label) label->GetGameObject().SetActive(shown);
}

void PvPNPC::ShowEmoji() {
    if (interactEffect.empty()) return;
    // The upper bound is exclusive, so the draw is a valid index. It is kept so that the delayed
    // call stops the same effect that was started here.
    _interactIndex = Utils::Rng().Range(0, static_cast<int>(interactEffect.size()));
    if (auto* fx = interactEffect[static_cast<size_t>(_interactIndex)].Get()) fx->Play();
}

void PvPNPC::WriteFightContext(const engine::Collider& avatar) {
    auto* gm = Gm();
    if (!gm) return;
    gm->pvpIndex = index;
    gm->rewardMul = rewardMul;
    gm->pvpCurrentArmorLv = currentArmorLv;
    gm->pvpCurrentWeaponLv = currentWeaponLv;
    gm->pvpCurrentDmg = _dmg;
    gm->pvpCurrentHealth = _health;
    gm->pvpCurrentName = nameText ? nameText->text : std::string();
    gm->pvpCurrentPowerLv = currentPowerLv;
    // Both positions are recorded: pvpPos is where the challenger reappears, and spawn is where
    // the avatar stood when the offer opened.
    gm->pvpPos = GetTransform().GetPosition();
    gm->spawn = avatar.GetTransform().GetPosition();
    gm->petIndex = currentPetIndex;
}

void PvPNPC::OnSenseEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    const float distance = glm::distance(GetTransform().GetPosition(), other.GetTransform().GetPosition());
    // The offer opens once per visit. While _interact is set, a further entry skips this branch
    // and can only reach the emoji below.
    if (distance <= kInteractDistance && !_interact) {
        _interact = true;
        if (auto* evm = Evm()) evm->OnInteractPvPNPC.Dispatch(true);
        WriteFightContext(other);
        return;
    }
    // Keeps one emoji cycle running at a time. With the default times the labels return after 2
    // seconds and canActive 3 seconds later, so the next emoji can come 5 seconds after the last.
    if (!canActive) return;
    canActive = false;
    SetLabels(false);
    ShowEmoji();
    // The delayed calls hold a Ref and test it before use, since the challenger may be gone by the
    // time they run.
    engine::Ref<PvPNPC> self(this);
    _rest = engine::Tween::DelayedCall(*this, timeToDeactive, [self] {
        PvPNPC* npc = self.Get();
        if (!npc) return;
        // The index is still -1 when there was no effect to play.
        if (npc->_interactIndex >= 0)
            if (auto* fx = npc->interactEffect[static_cast<size_t>(npc->_interactIndex)].Get()) fx->Stop();
        npc->SetLabels(true);
        npc->_rest = engine::Tween::DelayedCall(*npc, npc->timeToRespawn, [self] {
            if (auto* n = self.Get()) n->canActive = true;
        });
    });
}

void PvPNPC::OnSenseExit(engine::Collider& other) {
    // Leaving counts only while an offer is open, so each false sent here answers an earlier true.
    if (!other.GetGameObject().CompareTag("Player") || !_interact) return;
    _interact = false;
    if (auto* evm = Evm()) evm->OnInteractPvPNPC.Dispatch(false);
}

}  // namespace game
