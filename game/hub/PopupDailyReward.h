// The daily login reward: seven days of gems, the seventh a pet while it is not owned; one day
// a calendar day, and a rewarded ad opens the next day at once.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hub/DailyRewardItem.h"
#include "game/hub/PetCelebration.h"

namespace game {

class PopupDailyReward : public TypedPanel<PopupDailyReward, UiPanelType::PopupDailyReward> {
public:
    static constexpr int Days = 7;
    static constexpr int GiftPet = 8;

    std::vector<engine::Ref<DailyRewardItem>> dailyRewardItems;  // day 1 first
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::GameObject> notClaimable;
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<PetCelebration> unlockPet;

    // Whether the local now falls on a later calendar date than the last claim; a clock set back
    // to an earlier date opens nothing.
    static bool IsClaimable();
    static bool IsLaterDay(const engine::DateTime& now, const engine::DateTime& lastClaim);
    // Whole seconds from the local now to the next local midnight.
    static int GetRemainTime();
    // The day the next claim pays, 0-based: the claims so far, modulo seven.
    static int NextSlot(int claimedCount);

    void SkipDay();
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void ShowUnlockPet();

protected:
    void Init() override;

private:
    void SetUp();
    void Refresh();
};

}  // namespace game
