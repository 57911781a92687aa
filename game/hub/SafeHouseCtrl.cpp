/*
 * Sends the avatar to a hub station and gives access to the running hub. The SendTo overloads
 * share one pattern: check everything, close open popups, trigger the station if it is a
 * HubStation or Blacksmith, then move the avatar through TeleportTo.
 */
#include "game/hub/SafeHouseCtrl.h"

#include "game/combat/GatePoint.h"
#include "game/combat/PlayerController.h"
#include "game/core/framework/PerRun.h"
#include "game/core/ui/GUIManager.h"

namespace game {
namespace {

struct LiveHub {
    engine::Ref<SafeHouseCtrl> instance;
};

}  // namespace

SafeHouseCtrl* SafeHouseCtrl::Instance() {
    return PerRun<LiveHub>().instance.Get();
}

void SafeHouseCtrl::Awake() {
    // The last hub to wake becomes the instance for this run.
    PerRun<LiveHub>().instance = engine::Ref<SafeHouseCtrl>(this);
}

bool SafeHouseCtrl::TeleportTo(engine::GameObject* spot) {
    PlayerController* pc = PlayerController::Instance();
    if (!pc || !spot) return false;
    pc->Teleport(spot->GetTransform());
    return true;
}

bool SafeHouseCtrl::SendTo(HubStation* station) {
    // Everything is checked before anything changes, so a false result here leaves the popups open
    // and the avatar in place.
    if (!station || !station->PositionTeleport() || !PlayerController::Instance()) return false;
    if (auto* gui = GUIManager::Existing()) gui->CloseAllPopup();
    station->OnPlayerTrigger(nullptr);
    return TeleportTo(station->PositionTeleport());
}

bool SafeHouseCtrl::SendTo(Blacksmith* smith) {
    if (!smith || !smith->PositionTeleport() || !PlayerController::Instance()) return false;
    // Popups close before the smith is triggered; the other way round, this call could close the
    // shop it had just opened.
    if (auto* gui = GUIManager::Existing()) gui->CloseAllPopup();
    smith->OnPlayerTrigger();
    return TeleportTo(smith->PositionTeleport());
}

bool SafeHouseCtrl::SendTo(Chest* chest) {
    if (!chest || !chest->PositionTeleport() || !PlayerController::Instance()) return false;
    if (auto* gui = GUIManager::Existing()) gui->CloseAllPopup();
    return TeleportTo(chest->PositionTeleport());
}

}  // namespace game
