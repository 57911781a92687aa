/*
 * Opens the reward popup without sending the avatar anywhere. Badge and timer text share one test,
 * a remaining time below 0, so at exactly 0 the label still shows a time and the badge is not due.
 */
#include "game/hud/OnlineRewardButton.h"

#include "game/core/utils/Utils.h"
#include "game/hub/PopupOnlineReward.h"
#include "game/hud/OptionalPanel.h"

namespace game {

bool OnlineRewardButton::BadgeDue() {
    return PopupOnlineReward::GetRemainTime() < 0;
}

void OnlineRewardButton::RefreshMore() {
    auto* label = timer.Get();
    if (!label) return;
    const int remain = PopupOnlineReward::GetRemainTime();
    label->text = remain < 0 ? "Claim" : Utils::ToTimeFormatCompact(remain);
}

void OnlineRewardButton::OpenPopup() {
    OptionalPanel::Show(UiPanelType::PopupOnlineReward);
}

}  // namespace game
