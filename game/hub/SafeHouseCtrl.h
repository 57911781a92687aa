// The hub's directory of stations, for the HUD's shortcut buttons and any code that sends the
// avatar somewhere: SendTo closes the popups, opens the station as walking in would and puts the
// avatar on the station's teleport spot (the station's window swallows the entry that causes).
#pragma once

#include "game/core/framework/QVBehaviour.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/Chest.h"
#include "game/hub/HubStation.h"
#include "game/hub/LuckyWheel.h"

namespace game {

class GatePoint;

class SafeHouseCtrl : public QVBehaviour {
public:
    engine::Ref<game::LuckyWheel> luckyWheel;
    engine::Ref<HubStation> dailyReward;
    engine::Ref<Blacksmith> npcUpgradeWeapon;
    engine::Ref<Blacksmith> npcUpgradeArmor;
    engine::Ref<HubStation> npcFightTour;
    engine::Ref<HubStation> npcPetShop;
    engine::Ref<Chest> chestCoin;
    engine::Ref<Chest> chestGem;
    engine::Ref<engine::GameObject> npcDate;
    engine::Ref<GatePoint> gatePoint;

    // The hub of the running scene, or none.
    static SafeHouseCtrl* Instance();

    game::LuckyWheel* LuckyWheel() const { return luckyWheel.Get(); }
    HubStation* DailyReward() const { return dailyReward.Get(); }
    Blacksmith* NPCUpgradeWeapon() const { return npcUpgradeWeapon.Get(); }
    Blacksmith* NPCUpgradeArmor() const { return npcUpgradeArmor.Get(); }
    HubStation* NPCFightTour() const { return npcFightTour.Get(); }
    HubStation* NPCPetShop() const { return npcPetShop.Get(); }
    Chest* ChestCoin() const { return chestCoin.Get(); }
    Chest* ChestGem() const { return chestGem.Get(); }
    engine::GameObject* NPCDate() const { return npcDate.Get(); }
    GatePoint* GetGatePoint() const { return gatePoint.Get(); }

    // Opens the station and teleports the avatar onto it; false when either is missing.
    static bool SendTo(HubStation* station);
    // The smith walks to its forge and opens its shop, as walking into it does.
    static bool SendTo(Blacksmith* smith);
    // The chest's spot lies inside its trigger, so arriving there shows its open button.
    static bool SendTo(Chest* chest);
    // Only teleports the avatar onto the spot.
    static bool TeleportTo(engine::GameObject* spot);

protected:
    void Awake() override;
};

}  // namespace game
