/*
 * Ends the tutorial hint, clears the shortcuts and popups, then teleports to the hub's gate point;
 * without a hub or gate the teleport is skipped.
 */
#include "game/hud/GoGateButton.h"

#include "game/combat/GatePoint.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

void GoGateButton::OpenPopup() {
    HideTutorial();
    HideShortcuts();
    CloseAllPopup();
    auto* hub = SafeHouseCtrl::Instance();
    if (GatePoint* gate = hub ? hub->GetGatePoint() : nullptr)
        SafeHouseCtrl::TeleportTo(gate->PositionTeleport());
}

}  // namespace game
