/*
 * Drives the tournament lobby: it shows rank, points and win streak, and decides whether a fight
 * starts at once or after a rewarded ad. A once-a-second event reruns the counter refresh, which
 * also refills the day's fights and saves. The counter is spent in
 * PopupFindOnlinePlayer::StartDuel, which stamps lastFightTour as well; the new-day test here
 * depends on that stamp. The static queries read the same user data and need no open panel.
 */
#include "game/modes/duel/PopupFightTourament.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/DuelUi.h"
#include "game/modes/duel/FightProcessState.h"
#include "game/modes/duel/PopupFindOnlinePlayer.h"
#include "game/modes/leaderboard/PopupLeaderboard.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {
GameManager* Game() {
    return GameManager::Existing();
}
engine::DateTime Now() {
    auto* gm = Game();
    return gm ? gm->GetEngine().Clock().Now() : engine::DateTime{};
}
}  // namespace

const std::vector<int>& PopupFightTourament::ListIndexReward() {
    static const std::vector<int> steps = {0, 1, 2, 3, 4};
    return steps;
}

void PopupFightTourament::Init() {
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    UpdateFindMatchButton();
    auto* gm = Gm();
    if (!gm) return;
    const auto& u = gm->data.user;
    if (auto* l = winStreak.Get()) l->SetText("WIN STREAK " + std::to_string(u.currentWinStreak));
    CheckProcess();
    if (auto* l = rank.Get()) l->SetText(std::to_string(u.rank));
    // Ten points a fight, so a currentFight of 12 shows 120; widening to 64 bits first keeps the
    // product from overflowing int.
    if (auto* l = point.Get()) l->SetText(std::to_string(static_cast<int64_t>(u.currentFight) * 10));
    DuelUi::SetShown(fightButton, true);
}

void PopupFightTourament::Close() {
    UIPanel::Close();
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(true);
    if (auto* gm = Gm()) gm->playerCanMove = true;
}

void PopupFightTourament::BackButtonClick() {
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitPvP, false);
    Close();
}

// Refills to 3 while IsResetFightTourNum holds. An ad-paid duel starts from 0 and leaves -1 after
// StartDuel; the branch for no fights brings that back to 0 and shows the time to midnight in
// place of a count such as "2/3".
void PopupFightTourament::UpdateFindMatchButton() {
    auto* gm = Gm();
    if (!gm) return;
    auto& u = gm->data.user;
    if (IsResetFightTourNum()) u.currentFightNumToday = fightMaxOneDay;
    const bool none = u.currentFightNumToday <= 0;
    if (none) {
        u.currentFightNumToday = 0;
        if (auto* l = fightNum.Get()) l->SetText(Utils::ToTimeFormat(GetRemainTimeToReset()));
    } else if (auto* l = fightNum.Get()) {
        l->SetText(std::to_string(u.currentFightNumToday) + "/" + std::to_string(fightMaxOneDay));
    }
    DuelUi::SetShown(adIcon, none);
    DuelUi::SetShown(shinyAd, none);
    Database::SaveData(GetEngine(), gm->data);
}

void PopupFightTourament::CheckProcess() {
    auto* gm = Gm();
    if (!gm) return;
    for (auto& row : process)
        if (auto* r = row.Get()) r->SetStatus(gm->data.user.winStreakClaim);
}

// With fights left it goes straight on; at 0 the fight waits for the rewarded ad's callback. The
// callback keeps a Ref and checks it, because the panel may be gone by the time the ad ends.
void PopupFightTourament::FindMatchButtonClick() {
    auto* gm = Gm();
    if (!gm) return;
    gm->resetSpawn = true;
    if (gm->data.user.currentFightNumToday > 0) {
        GoToFight();
        return;
    }
    engine::Ref<PopupFightTourament> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::fightTourament, [self] {
            if (auto* p = self.Get()) p->GoToFight();
        });
}

void PopupFightTourament::GoToFight() {
    // Closing comes first: Close dispatches OnShowPopup(true) and the next popup's Init dispatches
    // false, so the reverse order would end on true with a popup still up.
    Close();
    PopupFindOnlinePlayer::Show();
}

void PopupFightTourament::ShowLeaderBoard() {
    auto* gm = Game();
    PopupLeaderboard::Show(gm ? gm->data.user.currentFight * 10 : 0);
}

// Answers 3 on a new day without writing the refill, so it doesn't depend on the lobby having been
// opened.
int PopupFightTourament::GetCurrentFightNumToDay() {
    auto* gm = Game();
    if (!gm) return 0;
    return IsResetFightTourNum() ? fightMaxOneDay : gm->data.user.currentFightNumToday;
}

// At a winStreakClaim of 2 the reward is ready once hightestWinStreak reaches 3. A claim count of
// 5 matches no index, so a finished ladder gives false.
bool PopupFightTourament::HaveReward() {
    auto* gm = Game();
    if (!gm) return false;
    const auto& u = gm->data.user;
    for (int i : ListIndexReward())
        if (u.winStreakClaim == i && u.hightestWinStreak >= i + 1) return true;
    return false;
}

bool PopupFightTourament::IsResetFightTourNum() {
    auto* gm = Game();
    return gm && DuelRules::IsNewFightDay(Now(), gm->data.user.lastFightTour);
}

int64_t PopupFightTourament::GetRemainTimeToReset() {
    return DuelRules::SecondsToMidnight(Now());
}

void PopupFightTourament::RegisterEvent() {
    if (auto* evm = Evm()) evm->OnEverySecondTick.Add(this, &PopupFightTourament::UpdateFindMatchButton);
    if (auto* b = btnFindMatch.Get())
        b->onClick.AddListener<PopupFightTourament>(this, &PopupFightTourament::FindMatchButtonClick);
    if (auto* b = btnBack.Get())
        b->onClick.AddListener<PopupFightTourament>(this, &PopupFightTourament::BackButtonClick);
    if (auto* b = btnLeaderboard.Get())
        b->onClick.AddListener<PopupFightTourament>(this, &PopupFightTourament::ShowLeaderBoard);
}

// Mirrors RegisterEvent entry by entry; a listener added there and missed here would stay bound to
// this panel.
void PopupFightTourament::UnregisterEvent() {
    if (auto* evm = Evm()) evm->OnEverySecondTick.Remove(this, &PopupFightTourament::UpdateFindMatchButton);
    if (auto* b = btnFindMatch.Get())
        b->onClick.RemoveListener<PopupFightTourament>(this, &PopupFightTourament::FindMatchButtonClick);
    if (auto* b = btnBack.Get())
        b->onClick.RemoveListener<PopupFightTourament>(this, &PopupFightTourament::BackButtonClick);
    if (auto* b = btnLeaderboard.Get())
        b->onClick.RemoveListener<PopupFightTourament>(this, &PopupFightTourament::ShowLeaderBoard);
}

}  // namespace game
