/*
 * Takes the badge from the popup's own claim check and sends to the hub's daily reward, null
 * without a hub.
 */
#include "game/hud/DailyRewardButton.h"

#include "game/hub/PopupDailyReward.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool DailyRewardButton::BadgeDue() {
    return PopupDailyReward::IsClaimable();
}

void DailyRewardButton::OpenPopup() {
    auto* hub = SafeHouseCtrl::Instance();
    SendTo(hub ? hub->DailyReward() : nullptr);
}

}  // namespace game
