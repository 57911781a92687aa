/*
 * Fills the hub's challenger slots once at scene start. SlotCount limits the number of slots, then
 * each slot takes a name, waypoints and random draws, and Create and LoadInfor turn them into a
 * challenger. GameManager's pvpIndex marks the slot of the last duel; that one is rebuilt from the
 * values PvPNPC stored there, unless resetSpawn is set.
 */
#include "game/hub/PvPNPCManager.h"

#include <algorithm>
#include <set>

#include "game/core/GameManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/PvPNPC.h"

namespace game {

void PvPNPCManager::Start() {
    SpawnPvPPlayer();
}

std::vector<engine::Ref<engine::GameObject>> PvPNPCManager::GetWayPoint(engine::GameObject& parent) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (auto& child : parent.GetTransform().GetChildren())
        if (auto* c = child.Get()) {
            // The child goes in before its own descendants: A with child B, followed by C, gives
            // A, B, C.
            out.emplace_back(c);
            for (auto& below : GetWayPoint(*c)) out.push_back(below);
        }
    return out;
}

int PvPNPCManager::SlotCount() {
    const auto& names = Utils::CurrentNamesList().names;
    // Repeated names count once, because each slot needs its own. With pvpNumber 3, three slots
    // and spots, and the names Ann, Ann and Bo, two challengers are made and the shortfall is
    // logged.
    const int distinct = static_cast<int>(std::set<std::string>(names.begin(), names.end()).size());
    const int slots =
        std::min({pvpNumber, static_cast<int>(pvpInfor.size()), static_cast<int>(pvpTrans.size()), distinct});
    if (slots < pvpNumber)
        GetEngine().GetLog().Error("PvPNPCManager: " + std::to_string(pvpNumber) +
                                   " challengers need as many slots and "
                                   "distinct names; " +
                                   std::to_string(std::max(0, slots)) + " are created");
    return std::max(0, slots);
}

PvPNPC* PvPNPCManager::Create(int armorLv, glm::vec3 at) {
    if (pvpTemplates.empty()) return nullptr;
    // Tiers beyond the templates use the nearest one: with three templates, tier 5 takes index 2
    // and tier 0 takes index 0.
    const int t = std::clamp(armorLv - 1, 0, static_cast<int>(pvpTemplates.size()) - 1);
    engine::GameObject* go = GetEngine().Instantiate(pvpTemplates[static_cast<size_t>(t)], &GetGameObject());
    go->GetTransform().SetPosition(at);
    go->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    return go->GetComponent<PvPNPC>();
}

void PvPNPCManager::SpawnPvPPlayer() {
    auto* gm = Gm();
    const int slots = SlotCount();
    pvpName = Utils::GetRandomNames(slots);
    for (int i = 0; i < slots; ++i) {
        engine::GameObject* spot = pvpTrans[static_cast<size_t>(i)].Get();
        if (!spot) continue;
        auto way = GetWayPoint(*spot);
        const PvPInfor& info = pvpInfor[static_cast<size_t>(i)];
        // The draws are made before the slot is known to be new or restored. A restored slot
        // leaves them unused.
        _armorLvTmp = PvPInfor::Draw(info.armorRange);
        _weaponLvTmp = PvPInfor::Draw(info.weaponRange);
        _powerTmp = PvPInfor::Draw(info.powerRange);
        _petTmp = PvPInfor::Draw(info.petRange);
        // Draws a fresh challenger when there is no GameManager, when a reset is asked for, or
        // when this is not the slot last fought.
        if (!gm || gm->resetSpawn || i != gm->pvpIndex) {
            if (PvPNPC* npc = Create(_armorLvTmp, spot->GetTransform().GetPosition())) {
                npc->LoadInfor(_armorLvTmp, _powerTmp, _weaponLvTmp, way, pvpName[static_cast<size_t>(i)],
                               info.rewardMul, i, _petTmp);
                _spawned.emplace_back(npc);
            }
            continue;
        }
        if (PvPNPC* npc = Create(gm->pvpCurrentArmorLv, gm->pvpPos)) {
            npc->LoadInfor(gm->pvpCurrentArmorLv, gm->pvpCurrentPowerLv, gm->pvpCurrentWeaponLv, way,
                           gm->pvpCurrentName, gm->rewardMul, i, gm->petIndex);
            npc->ShowEmoji();
            _spawned.emplace_back(npc);
        }
        // No slot has index -1, so the stored challenger is restored once and later spawns draw
        // afresh.
        gm->pvpIndex = -1;
    }
}

}  // namespace game
