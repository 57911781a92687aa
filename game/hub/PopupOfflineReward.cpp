#include "game/hub/PopupOfflineReward.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/Context.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

double PopupOfflineReward::RewardFor(double secondsAway, double income) {
    double s = std::min(std::max(secondsAway, 0.0), MaxSecondsAway);
    double minutes = std::floor(s / 60.0);
    return std::ceil(income / 7.0 * minutes);
}

void PopupOfflineReward::Init() {
    auto* evm = Evm();
    if (evm) evm->OnShowPopup.Dispatch(false);
    if (auto* light = lightTrans.Get()) {
        engine::Tween::KillTweensOf(light->GetTransform());
        engine::Tween::RotateLocal(light->GetTransform(), {0, 0, -360}, 15.0f, engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    auto* gm = Gm();
    if (!gm) return;
    double s = engine::DateTime::SecondsBetween(GetEngine().Clock().Now(), gm->data.user.lastTimeLogOut);
    GetEngine().GetLog().Info("O " + std::to_string(s));
    _reward = RewardFor(s, gm->data.playerData.income);
    _claimed = false;
    if (auto* t = rewardTxt.Get()) t->SetText(Context::CompactString(_reward));
}

void PopupOfflineReward::Pay(double amount) {
    auto* evm = Evm();
    auto* gm = Gm();
    if (!evm || !gm) return;
    // The play screen's flying coins credit the amount on arrival; with nothing listening the
    // coins are credited here, so a claim is never lost.
    // Whoever credits a claim saves it at once, so quitting before the next pause cannot lose it.
    if (evm->OnClaimMoney.Count() > 0) {
        evm->OnClaimMoney.Dispatch(amount, rewardTxt ? &rewardTxt->GetTransform() : nullptr);
    } else {
        gm->AddMoney(amount);
        Database::SaveData();
    }
}

void PopupOfflineReward::Claim() {
    if (_claimed) return;
    _claimed = true;
    Pay(_reward);
    Close();
}

void PopupOfflineReward::ClaimAds() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupOfflineReward> self(this);
    ads->ShowRewardedAds(AdPlacement::offlineReward, [self] {
        PopupOfflineReward* p = self.Get();
        if (!p || p->_claimed) return;
        p->_claimed = true;
        p->Pay(2 * p->_reward);
        p->Close();
    });
}

void PopupOfflineReward::Close() {
    TypedPanel::Close();
    // The safe-house tutorial check comes with the play screen's tutorials.
    if (auto* evm = EventGlobalManager::Instance()) evm->OnShowPopup.Dispatch(true);
}

void PopupOfflineReward::RegisterEvent() {
    if (auto* b = btnClose.Get())
        b->onClick.AddListener<PopupOfflineReward>(this, &PopupOfflineReward::Close);
    if (auto* b = btnClaim.Get())
        b->onClick.AddListener<PopupOfflineReward>(this, &PopupOfflineReward::Claim);
    if (auto* b = btnClaimAds.Get())
        b->onClick.AddListener<PopupOfflineReward>(this, &PopupOfflineReward::ClaimAds);
}

void PopupOfflineReward::UnregisterEvent() {
    if (auto* b = btnClose.Get())
        b->onClick.RemoveListener<PopupOfflineReward>(this, &PopupOfflineReward::Close);
    if (auto* b = btnClaim.Get())
        b->onClick.RemoveListener<PopupOfflineReward>(this, &PopupOfflineReward::Claim);
    if (auto* b = btnClaimAds.Get())
        b->onClick.RemoveListener<PopupOfflineReward>(this, &PopupOfflineReward::ClaimAds);
}

}  // namespace game
