/*
 * Offers the chest for free or for a rewarded ad and announces the claim. Refresh works out the
 * state from the remaining time and stores it in the ad icon's visibility, which ClickButtonCoin
 * later reads to choose its path. Both paths end in Claim.
 */
#include "game/hub/OpenChestButton.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/hub/Chest.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"
#include "game/services/PushNotificationManager.h"

namespace game {

void OpenChestButton::OnEnable() {
    Refresh();
}

void OpenChestButton::Show(RewardType chest) {
    rewardType = chest;
    Refresh();
}

void OpenChestButton::Refresh() {
    int remaining = IsGem() ? Chest::GetRemainDiamondChestTime() : Chest::GetRemainCoinChestTime();
    // Under one second left counts as ready.
    bool freeOpening = remaining < 1;
    if (auto* label = free.Get()) {
        label->fontSize = freeOpening ? kFreeFontSize : kAdFontSize;
        label->SetText(freeOpening ? "OPEN" : "OPEN NOW");
    }
    if (auto* icon = adsIcon.Get()) icon->SetActive(!freeOpening);
}

void OpenChestButton::ClickButtonCoin() {
    auto* gm = Gm();
    if (!gm) return;
    // Follows what the button showed when clicked, not a fresh look at the cooldown. Without an
    // icon the opening counts as free.
    bool byAd = adsIcon && adsIcon->ActiveSelf();
    if (!byAd) {
        // Stamping the current time restarts the cooldown for this chest kind alone.
        auto now = GetEngine().Clock().Now();
        (IsGem() ? gm->data.user.lastRewardDiamondChess : gm->data.user.lastRewardCoinChess) = now;
        if (auto* pn = PushNotificationManager::Instance()) {
            if (gm->data.setting.requestedPn)
                pn->SetupReminder(IsGem() ? PushNotificationType::GemChest : PushNotificationType::CoinChest);
            else
                pn->StartRequest();
        }
        if (IsGem())
            ClaimGem();
        else
            ClaimCoin();
        Database::SaveData();
        return;
    }
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<OpenChestButton> self(this);
    // Copied now because Show may switch rewardType to the other chest before the ad's callback
    // runs.
    bool gem = IsGem();
    ads->ShowRewardedAds(gem ? AdPlacement::gemTreasure : AdPlacement::coinTreasure, [self, gem] {
        if (OpenChestButton* b = self.Get()) {
            if (gem)
                b->ClaimGem();
            else
                b->ClaimCoin();
        }
    });
    Database::SaveData();
}

void OpenChestButton::ClaimCoin() {
    Claim(0);
}

void OpenChestButton::ClaimGem() {
    Claim(2);
}

// Adds no currency itself: it sends the kind, 0 for coin or 2 for gem, to the OnClaimChest
// listeners, then hides the button.
void OpenChestButton::Claim(int kind) {
    if (auto* fx = effect.Get()) {
        fx->Stop(true);
        fx->Play();
    }
    if (auto* evm = Evm()) evm->OnClaimChest.Dispatch(kind);
    GetGameObject().SetActive(false);
}

}  // namespace game
