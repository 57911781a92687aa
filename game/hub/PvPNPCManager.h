// Creates the hub's challengers when the scene starts: one per slot, at the slot's spot, with a
// distinct random name and the slot's draws. Back from a duel against a slot, that slot's
// challenger comes back as it was, where the duel began.
#pragma once

#include <string>
#include <vector>

#include "game/core/framework/QVBehaviour.h"
#include "game/hub/PvPInfor.h"

namespace game {

class PvPNPC;

class PvPNPCManager : public QVBehaviour {
public:
    int pvpNumber = 3;
    std::vector<PvPInfor> pvpInfor;
    std::vector<engine::Template> pvpTemplates;  // by armor tier - 1
    std::vector<engine::Ref<engine::GameObject>> pvpTrans;
    std::vector<std::string> pvpName;

    void SpawnPvPPlayer();
    // Every object under parent, all depths, in hierarchy order; not parent itself.
    static std::vector<engine::Ref<engine::GameObject>> GetWayPoint(engine::GameObject& parent);
    const std::vector<engine::Ref<PvPNPC>>& Spawned() const { return _spawned; }

protected:
    void Start() override;

private:
    // How many slots can be filled: the configured count, less when the slots or names run short.
    int SlotCount();
    PvPNPC* Create(int armorLv, glm::vec3 at);

    int _armorLvTmp = 0, _weaponLvTmp = 0, _powerTmp = 0, _petTmp = 0;
    std::vector<engine::Ref<PvPNPC>> _spawned;
};

}  // namespace game
