// The date screen: the three actions with their rewards (the hug and the kiss behind a rewarded
// ad), the heart meter, and after the action's payout the flying heart, the reminder to come
// back, the exit interstitial and the way back to the hub.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hud/GemClaimFx.h"
#include "game/hud/MoneyClaimFx.h"

namespace game {

class ScreenDate : public TypedPanel<ScreenDate, UiPanelType::ScreenDate> {
public:
    static constexpr int kClaimIcons = 10;
    static constexpr float kClaimInterval = 0.05f;

    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Ref<GemClaimFx> gemClaimFx;
    engine::Ref<engine::GameObject> emojiIcon;
    engine::Ref<engine::Label> handShakeReward;
    engine::Ref<engine::Label> hugReward;
    engine::Ref<engine::Label> kissReward;
    engine::Ref<engine::Label> heartReward;
    engine::Ref<engine::Label> textProcess;
    engine::Ref<engine::GameObject> listButton;
    engine::Ref<engine::Slider> heartProcess;
    int maxProcess = 15;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::GameObject> heartRewardTrans;
    glm::vec3 originHeartPos{0.0f};
    int oldProcess = 0;
    engine::Ref<engine::Button> handShakeButton;
    engine::Ref<engine::Button> hugButton;
    engine::Ref<engine::Button> kissButton;

    void HandShakeButtonClick();
    void HugButtonClick();
    void KissButtonClick();
    void ClaimMoney(double value, engine::Transform* trans);
    void ClaimGem(int value, engine::Transform* trans);
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void StartAction();
    void ShowProcess(int hearts);
    void UpdateHeart();
    void FlyHeart();
    void BumpMeter();
    void CountHearts();
    void LeaveDate();
};

}  // namespace game
