/*
 * Runs the seven-day login reward: decides whether a claim is open, marks each day's item and
 * counts down to the next one. SetUp gives the items their rewards and a refresh callback, and
 * Refresh derives the statuses from two saved values, the last claim time and the number of
 * claims. Refresh also runs on the second tick, so a popup left open past midnight opens the next
 * day by itself. OnShowPopup is sent as false in SetUp and as true in Close.
 */
#include "game/hub/PopupDailyReward.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

bool PopupDailyReward::IsLaterDay(const engine::DateTime& now, const engine::DateTime& lastClaim) {
    // Only the dates are compared: a claim at 23:59 allows another at 00:01, two minutes later,
    // whereas a claim at 00:01 blocks the rest of that day.
    return now.Date() > lastClaim.Date();
}

bool PopupDailyReward::IsClaimable() {
    auto* gm = GameManager::Existing();
    auto* e = engine::Engine::Current();
    if (!gm || !e) return false;
    return IsLaterDay(e->Clock().Now(), gm->data.user.lastDailyRewardClaimTime);
}

int PopupDailyReward::GetRemainTime() {
    auto* e = engine::Engine::Current();
    if (!e) return 0;
    engine::DateTime now = e->Clock().Now();
    // Date() drops the time of day, so adding one day's ticks gives the coming midnight; at 22:30
    // the result is 5400 seconds.
    engine::DateTime midnight = now.Date().AddTicks(engine::DateTime::TicksPerDay);
    return engine::ClampToInt(engine::DateTime::WholeSecondsBetween(midnight, now));
}

int PopupDailyReward::NextSlot(int claimedCount) {
    // The second modulo keeps the slot within 0 to 6 even for a negative count: -1 stays -1 after
    // the first and ends as 6. A count of 9 gives 2, and 7 starts the week again at 0.
    return ((claimedCount % Days) + Days) % Days;
}

void PopupDailyReward::Init() {
    SetUp();
}

void PopupDailyReward::SetUp() {
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    auto* gm = Gm();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return;
    const auto& values = cfg->gameCfg.extraFeatureConfig.dailyRewardCoinRewardValues;
    engine::Ref<PopupDailyReward> self(this);
    auto refresh = [self] {
        if (auto* p = self.Get()) p->Refresh();
    };
    for (int i = 0; i < static_cast<int>(dailyRewardItems.size()); ++i) {
        auto* item = dailyRewardItems[i].Get();
        if (!item) continue;
        // The last day falls back to gems once the pet is owned, and a day without a configured
        // value gets 0.
        if (i == Days - 1 && !gm->CheckPetUnlock(GiftPet))
            item->InitGift(refresh);
        else
            item->InitGem(i < static_cast<int>(values.size()) ? values[i] : 0, refresh);
    }
    Refresh();
}

void PopupDailyReward::Refresh() {
    auto* gm = Gm();
    if (!gm) return;
    bool open = IsClaimable();
    if (auto* c = claimable.Get()) c->SetActive(open);
    if (auto* c = notClaimable.Get()) c->SetActive(!open);
    if (auto* t = timer.Get()) t->SetText(open ? "" : "Next in " + Utils::ToTimeFormat(GetRemainTime()));
    int next = NextSlot(gm->data.user.dailyRewardClaimedCount);
    for (int i = 0; i < static_cast<int>(dailyRewardItems.size()); ++i) {
        auto* item = dailyRewardItems[i].Get();
        if (!item) continue;
        using S = DailyRewardItem::Status;
        // With next at 2 and a claim open, items 0 and 1 are Claimed, item 2 is Claimable and the
        // rest are NotClaimable; with no claim open, item 2 joins the rest.
        item->SetStatus(i < next ? S::Claimed : i == next && open ? S::Claimable : S::NotClaimable);
    }
}

void PopupDailyReward::SkipDay() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupDailyReward> self(this);
    ads->ShowRewardedAds(AdPlacement::skipDailyLogin, [self] {
        PopupDailyReward* p = self.Get();
        auto* gm = GameManager::Existing();
        if (!p || !gm) return;
        // The minimum date lies before any real day, so IsClaimable turns true. The claim count is
        // left alone, so the week carries on at its next slot and no day's reward is passed over.
        gm->data.user.lastDailyRewardClaimTime = engine::DateTime::MinValue();
        gm->Save();
        p->SetUp();
    });
}

void PopupDailyReward::ShowUnlockPet() {
    if (auto* c = unlockPet.Get()) c->Play(GiftPet);
}

void PopupDailyReward::Close() {
    TypedPanel::Close();
    if (auto* evm = EventGlobalManager::Instance()) evm->OnShowPopup.Dispatch(true);
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitDailyLogin, false);
    if (auto* gm = GameManager::Existing()) gm->playerCanMove = true;
}

void PopupDailyReward::RegisterEvent() {
    if (auto* b = skipButton.Get())
        b->onClick.AddListener<PopupDailyReward>(this, &PopupDailyReward::SkipDay);
    if (auto* b = closeButton.Get()) b->onClick.AddListener<PopupDailyReward>(this, &PopupDailyReward::Close);
    if (auto* evm = Evm()) evm->OnEverySecondTick.Add(this, &PopupDailyReward::Refresh);
    for (auto& ref : dailyRewardItems)
        if (auto* item = ref.Get(); item && item->button)
            item->button->onClick.AddListener<DailyRewardItem>(item, &DailyRewardItem::Claim);
}

void PopupDailyReward::UnregisterEvent() {
    if (auto* b = skipButton.Get())
        b->onClick.RemoveListener<PopupDailyReward>(this, &PopupDailyReward::SkipDay);
    if (auto* b = closeButton.Get())
        b->onClick.RemoveListener<PopupDailyReward>(this, &PopupDailyReward::Close);
    if (auto* evm = Evm()) evm->OnEverySecondTick.Remove(this, &PopupDailyReward::Refresh);
    for (auto& ref : dailyRewardItems)
        if (auto* item = ref.Get(); item && item->button)
            item->button->onClick.RemoveListener<DailyRewardItem>(item, &DailyRewardItem::Claim);
}

}  // namespace game
