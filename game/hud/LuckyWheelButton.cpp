/*
 * Sends the player to the hub's wheel; the badge needs a negative remaining time, so at exactly 0
 * it is not yet due.
 */
#include "game/hud/LuckyWheelButton.h"

#include "game/hub/PopupLuckyWheel.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool LuckyWheelButton::BadgeDue() {
    return PopupLuckyWheel::GetRemainTime() < 0;
}

void LuckyWheelButton::OpenPopup() {
    auto* hub = SafeHouseCtrl::Instance();
    SendTo(hub ? hub->LuckyWheel() : nullptr);
}

}  // namespace game
