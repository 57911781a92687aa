// The hub's directory of stations, for the HUD's shortcut buttons and any code that sends the
// avatar somewhere: SendTo closes the popups, opens the station as walking in would and puts the
// avatar on the station's teleport spot (the station's window swallows the entry that causes).
#pragma once

#include "game/core/framework/QVBehaviour.h"
#include "game/hub/HubStation.h"

namespace game {

class Chest;
class GatePoint;

class SafeHouseCtrl : public QVBehaviour {
public:
    engine::Ref<HubStation> luckyWheel;
    engine::Ref<HubStation> dailyReward;
    engine::Ref<HubStation> npcUpgradeWeapon;
    engine::Ref<HubStation> npcUpgradeArmor;
    engine::Ref<HubStation> npcFightTour;
    engine::Ref<HubStation> npcPetShop;
    engine::Ref<HubStation> chestCoin;
    engine::Ref<HubStation> chestGem;
    engine::Ref<engine::GameObject> npcDate;
    engine::Ref<GatePoint> gatePoint;

    // The hub of the running scene, or none.
    static SafeHouseCtrl* Instance();

    HubStation* LuckyWheel() const { return luckyWheel.Get(); }
    HubStation* DailyReward() const { return dailyReward.Get(); }
    HubStation* NPCUpgradeWeapon() const { return npcUpgradeWeapon.Get(); }
    HubStation* NPCUpgradeArmor() const { return npcUpgradeArmor.Get(); }
    HubStation* NPCFightTour() const { return npcFightTour.Get(); }
    HubStation* NPCPetShop() const { return npcPetShop.Get(); }
    HubStation* ChestCoin() const { return chestCoin.Get(); }
    HubStation* ChestGem() const { return chestGem.Get(); }
    engine::GameObject* NPCDate() const { return npcDate.Get(); }
    GatePoint* GetGatePoint() const { return gatePoint.Get(); }

    // Opens the station and teleports the avatar onto it; false when either is missing.
    static bool SendTo(HubStation* station);
    // Only teleports the avatar onto the spot.
    static bool TeleportTo(engine::GameObject* spot);

protected:
    void Awake() override;
};

}  // namespace game
