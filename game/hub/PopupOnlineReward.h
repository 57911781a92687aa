// The online gift: coins every interval of play, three times as many behind a rewarded ad. Its
// clock runs on scaled game time from the run's start and restarts with each claim.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupOnlineReward : public TypedPanel<PopupOnlineReward, UiPanelType::PopupOnlineReward> {
public:
    static constexpr int AdMultiplier = 3;

    engine::Ref<engine::GameObject> claimableRoot;
    engine::Ref<engine::GameObject> notClaimableRoot;
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::Label> rewardValueTxt;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> claimAdsButton;
    engine::Ref<engine::Button> closeButton;

    // Seconds left, rounded half to even; negative once the gift is ready.
    static int GetRemainTime();
    static int RemainFor(double lastClaim, double now, int interval);
    static void ResetGiftTimer();

    void Claim();
    void ClaimAds();
    bool Claimable() const { return _claimable; }
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void ShowLayout(bool claimableNow);
    void RefreshTimer();
    void Pay(int multiplier);

    int _rewardValue = 0;
    bool _claimable = false;
};

}  // namespace game
