#include "game/hub/PopupOfferReward.h"

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

void PopupOfferReward::Init() {
    claimed = false;
    auto* gm = Gm();
    valueReward = gm ? 2 * gm->data.user.gemInChest : 0;
    if (auto* t = textReward.Get()) t->SetText(Plus + Utils::ToFormatString(valueReward) + Gem);
}

void PopupOfferReward::ButtonClaim() {
    auto* ads = AdManager::Instance();
    if (claimed || !ads) return;
    engine::Ref<PopupOfferReward> self(this);
    ads->ShowRewardedAds(AdPlacement::offerReward, [self] {
        PopupOfferReward* p = self.Get();
        auto* gm = GameManager::Existing();
        if (!p || !gm || p->claimed) return;
        p->claimed = true;
        gm->AddGem(p->valueReward);
        gm->Save();
        engine::Tween::DelayedCall(*p, CloseDelay, [self] {
            if (auto* panel = self.Get()) panel->Close();
        }).SetUnscaled();
    });
}

void PopupOfferReward::RegisterEvent() {
    if (auto* b = claimButton.Get())
        b->onClick.AddListener<PopupOfferReward>(this, &PopupOfferReward::ButtonClaim);
    if (auto* b = closeButton.Get()) b->onClick.AddListener<PopupOfferReward>(this, &PopupOfferReward::Close);
}

void PopupOfferReward::UnregisterEvent() {
    if (auto* b = claimButton.Get())
        b->onClick.RemoveListener<PopupOfferReward>(this, &PopupOfferReward::ButtonClaim);
    if (auto* b = closeButton.Get())
        b->onClick.RemoveListener<PopupOfferReward>(this, &PopupOfferReward::Close);
}

}  // namespace game
