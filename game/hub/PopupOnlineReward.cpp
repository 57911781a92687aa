#include "game/hub/PopupOnlineReward.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

int PopupOnlineReward::RemainFor(double lastClaim, double now, int interval) {
    // nearbyint rounds halves to even under the default rounding mode.
    double remain = std::nearbyint(lastClaim - now + interval);
    return engine::ClampToInt(static_cast<int64_t>(std::clamp(remain, -2.0e9, 2.0e9)));
}

int PopupOnlineReward::GetRemainTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    auto* e = engine::Engine::Current();
    if (!gm || !cfg || !e) return 0;
    return RemainFor(gm->lastClaimOnlineGiftTime, e->GetTime().time,
                     cfg->gameCfg.extraFeatureConfig.onlineRewardInterval);
}

void PopupOnlineReward::ResetGiftTimer() {
    auto* gm = GameManager::Existing();
    auto* e = engine::Engine::Current();
    if (gm && e) gm->lastClaimOnlineGiftTime = static_cast<float>(e->GetTime().time);
}

void PopupOnlineReward::Init() {
    auto* cfg = ConfigManager::Instance();
    _rewardValue = cfg ? cfg->gameCfg.extraFeatureConfig.onlineRewardValue : 0;
    if (auto* t = rewardValueTxt.Get()) t->SetText(Utils::ToFormatString(_rewardValue));
    _claimable = GetRemainTime() < 0;
    ShowLayout(_claimable);
    if (!_claimable) RefreshTimer();
}

void PopupOnlineReward::ShowLayout(bool claimableNow) {
    auto* show = (claimableNow ? claimableRoot : notClaimableRoot).Get();
    auto* hide = (claimableNow ? notClaimableRoot : claimableRoot).Get();
    if (hide) hide->SetActive(false);
    if (!show) return;
    show->SetActive(true);
    show->GetTransform().localScale = glm::vec3(0.0f);
    engine::Tween::Scale(show->GetTransform(), 1.0f, 0.3f).SetUnscaled();
}

void PopupOnlineReward::RefreshTimer() {
    if (_claimable) return;
    int remaining = GetRemainTime();
    if (remaining < 0) {
        _claimable = true;
        ShowLayout(true);
        return;
    }
    if (auto* t = timer.Get()) t->SetText(Utils::ToTimeFormatCompact(remaining));
}

void PopupOnlineReward::Pay(int multiplier) {
    auto* gm = Gm();
    if (!gm || !_claimable) return;
    _claimable = false;
    gm->AddMoney(static_cast<double>(multiplier) * _rewardValue);
    gm->Save();
    ResetGiftTimer();
    Close();
}

void PopupOnlineReward::Claim() {
    Pay(1);
}

void PopupOnlineReward::ClaimAds() {
    auto* ads = AdManager::Instance();
    if (!ads || !_claimable) return;
    engine::Ref<PopupOnlineReward> self(this);
    ads->ShowRewardedAds(AdPlacement::claimOnlineGiftAds, [self] {
        if (auto* p = self.Get()) p->Pay(AdMultiplier);
    });
}

void PopupOnlineReward::RegisterEvent() {
    if (auto* b = claimButton.Get())
        b->onClick.AddListener<PopupOnlineReward>(this, &PopupOnlineReward::Claim);
    if (auto* b = claimAdsButton.Get())
        b->onClick.AddListener<PopupOnlineReward>(this, &PopupOnlineReward::ClaimAds);
    if (auto* b = closeButton.Get())
        b->onClick.AddListener<PopupOnlineReward>(this, &PopupOnlineReward::Close);
    if (auto* evm = EventGlobalManager::Instance())
        evm->OnEverySecondTick.Add(this, &PopupOnlineReward::RefreshTimer);
}

void PopupOnlineReward::UnregisterEvent() {
    if (auto* b = claimButton.Get())
        b->onClick.RemoveListener<PopupOnlineReward>(this, &PopupOnlineReward::Claim);
    if (auto* b = claimAdsButton.Get())
        b->onClick.RemoveListener<PopupOnlineReward>(this, &PopupOnlineReward::ClaimAds);
    if (auto* b = closeButton.Get())
        b->onClick.RemoveListener<PopupOnlineReward>(this, &PopupOnlineReward::Close);
    if (auto* evm = EventGlobalManager::Instance())
        evm->OnEverySecondTick.Remove(this, &PopupOnlineReward::RefreshTimer);
}

}  // namespace game
