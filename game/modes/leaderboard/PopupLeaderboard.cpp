/*
 * Opens on the player's old rank, scrolls to the rank the new points reach, then pays a tier
 * reward or offers the missing points for a rewarded ad. Show works out which points are new, Open
 * builds the list without adding them to the score, UpdateRank adds and saves them a second later,
 * and AfterClimb settles the tiers. A watched ad runs Open again with the missing points.
 * _currentTier and _nextTier link these steps, so Open refreshes them before the score changes.
 */
#include "game/modes/leaderboard/PopupLeaderboard.h"

#include <algorithm>
#include <limits>

#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"

namespace game {

namespace {

const ExtraFeatureConfig* Extra() {
    auto* cfg = ConfigManager::Existing();
    return cfg ? &cfg->gameCfg.extraFeatureConfig : nullptr;
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void HideButton(const engine::Ref<engine::Button>& button) {
    if (auto* b = button.Get()) b->GetGameObject().SetActive(false);
}

// Two yoyo loops of 0.15 s each: up to 1.05 and back to the starting size.
void Pulse(engine::GameObject* go) {
    if (!go) return;
    engine::Tween::Scale(go->GetTransform(), 1.05f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
}

// Scrolls the list so that `row` sits at the view's top: at once without a duration, else over
// `duration` scaled seconds after `delay`; then onComplete.
void SnapTo(engine::ScrollRect& scroll, const engine::Transform& row, float duration, float delay,
            std::function<void()> onComplete = {}) {
    engine::RectTransform* content = scroll.content.Get();
    // Without content there is nothing to scroll, yet onComplete still runs, because UpdateRank
    // hangs the rest of its flow on it.
    if (!content) {
        if (onComplete) onComplete();
        return;
    }
    const glm::vec2 from = content->GetAnchoredPosition();
    const glm::vec2 to = Utils::SnapTarget(scroll.GetTransform(), content->GetTransform(), row, from,
                                           scroll.horizontal, scroll.vertical);
    if (duration <= 0) {
        content->SetAnchoredPosition(to);
        if (onComplete) onComplete();
        return;
    }
    // The tween outlives this call, so it holds a Ref and skips the move once the content is gone.
    engine::Ref<engine::RectTransform> target(content);
    engine::Tween::Value(from, to, duration,
                         [target](glm::vec2 p) {
                             if (auto* c = target.Get()) c->SetAnchoredPosition(p);
                         })
        .SetDelay(delay)
        .SetId(static_cast<const void*>(&scroll))
        .OnComplete(std::move(onComplete));
}

}  // namespace

// lvScore is the running total, not the gain: 120 with 100 already counted opens on a gain of 20.
// _countedAfter is set after Open because Open clears it, and UpdateRank stores it in the same
// save as the points, so that a gain isn't counted twice.
PopupLeaderboard* PopupLeaderboard::Show(int lvScore) {
    PopupLeaderboard* panel = NewInstance();
    if (!panel || !panel->AppearBase()) return panel;
    auto* gm = GameManager::Existing();
    int counted = gm ? gm->data.user.leaderboardScoreCounted : 0;
    const int gain = gm ? UncountedGain(lvScore, counted) : 0;
    panel->Open(gain);
    panel->_countedAfter = counted;
    return panel;
}

// Lists at most 20 ranks, running two past each end of the climb. From 8 to 5 it gives 3 to 10 in
// full. From 210 to 100, d is 110: the ends keep 98 to 102 and 208 to 212, and the middle is ten
// steps of d / 11, here 100, 110 and on to 190.
std::vector<int> PopupLeaderboard::RowRanks(int oldRank, int newRank) {
    std::vector<int> ranks{newRank - 2, newRank - 1};
    const int d = oldRank - newRank;
    if (d < 16) {
        for (int r = newRank; r <= oldRank; ++r) ranks.push_back(r);
    } else {
        for (int r = newRank; r <= newRank + 2; ++r) ranks.push_back(r);
        for (int i = 0; i < 10; ++i)
            ranks.push_back(newRank +
                            RankItem::NearestEven(static_cast<float>(i) * static_cast<float>(d) / 11.0f));
        for (int r = oldRank - 2; r <= oldRank; ++r) ranks.push_back(r);
    }
    ranks.push_back(oldRank + 1);
    ranks.push_back(oldRank + 2);
    return ranks;
}

// Whole intervals beyond the minimum time count. With a minimum of 3600 s, an interval of 600 s
// and an offset of 5, an absence of 5000 s makes 1400 / 600 = 2 steps, so 10. A shorter absence or
// a clock set back yields no positive step and returns 0.
int64_t PopupLeaderboard::OfflineDecay(int64_t seconds, const ExtraFeatureConfig& config) {
    if (config.decreaseRankTimeInterval <= 0) return 0;
    const int64_t steps = (seconds - config.minDecreaseRankOfflineTime) / config.decreaseRankTimeInterval;
    return steps > 0 ? steps * config.decreaseRankScoreOffset : 0;
}

// Updates counted in place. With 120 counted, a total of 30 gains 0 and lowers the mark to 30; a
// later 50 then gains 20.
int PopupLeaderboard::UncountedGain(int lvScore, int& counted) {
    // Points below what was counted mean the tournament started over: they count from there.
    const int gain = lvScore > counted ? lvScore - counted : 0;
    counted = lvScore;
    return gain;
}

void PopupLeaderboard::Open(int levelScore) {
    HideButton(continueButton);
    HideButton(addRankButton);
    HideButton(refuseAddRankButton);
    // Taken before any points are added: this is the tier AfterClimb compares against, and the
    // reward prepared next is the one it claims.
    UpdateTier();
    UpdateTierReward();
    _rankItems.clear();
    _levelScore = levelScore;
    // Stays empty when an ad reopens the list, so the ad's points leave leaderboardScoreCounted
    // alone.
    _countedAfter.reset();
    ApplyOfflineDecay();
    auto* gm = Gm();
    RankItem* player = playerRank.Get();
    if (!gm || !player) return;
    Database::SaveData();
    player->InitByScore(gm->data.user.score, gm->data.user.totalScoreOffset, true);
    const int oldRank = player->rank;
    // Works out the coming score in 64 bits and clamps it for the rank lookup; user.score keeps
    // its old value until UpdateRank.
    const int64_t reached = static_cast<int64_t>(_levelScore) + gm->data.user.score;
    BuildRows(oldRank, player->ScoreToRank(engine::ClampToInt(reached)));
    if (auto* scroll = scrollRect.Get())
        if (RankItem* row = FirstRow(oldRank)) SnapTo(*scroll, row->GetTransform(), 0, 0);
    engine::Tween::DelayedCall(*this, 1.0f, [this] { UpdateRank(); }).SetUnscaled();
}

void PopupLeaderboard::ApplyOfflineDecay() {
    auto* gm = Gm();
    const ExtraFeatureConfig* extra = Extra();
    if (!gm || !extra) return;
    auto& user = gm->data.user;
    // One absence is one lastTimeLogOut: once its decay is in, reopening adds nothing more.
    if (user.lastRankDecay == user.lastTimeLogOut) return;
    const int64_t s = engine::DateTime::WholeSecondsBetween(GetEngine().Clock().Now(), user.lastTimeLogOut);
    const int64_t d = OfflineDecay(s, *extra);
    if (d > 0) user.totalScoreOffset = engine::ClampToInt(static_cast<int64_t>(user.totalScoreOffset) + d);
    // Stamped for a zero decay too, so that time spent in the running game isn't later taken for
    // absence.
    user.lastRankDecay = user.lastTimeLogOut;
}

void PopupLeaderboard::BuildRows(int oldRank, int newRank) {
    engine::GameObject* container = rankItemContainer.Get();
    auto* gm = Gm();
    if (!container || !gm) return;
    Utils::DestroyChildrenImmediate(container);
    for (int rank : RowRanks(oldRank, newRank)) {
        engine::GameObject* go = GetEngine().Instantiate(rankItemTemplate, container);
        auto* row = go ? go->GetComponent<RankItem>() : nullptr;
        if (!row) continue;
        row->InitByRank(rank, gm->data.user.totalScoreOffset, false);
        _rankItems.emplace_back(row);
    }
    // Open reads row positions right after this, so the layout can't wait for a later pass.
    if (auto* rect = container->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// A long climb lists newRank twice; the first match is the row among its neighbours.
RankItem* PopupLeaderboard::FirstRow(int rank) const {
    for (const auto& ref : _rankItems)
        if (RankItem* row = ref.Get(); row && row->rank == rank) return row;
    return nullptr;
}

void PopupLeaderboard::UpdateRank() {
    auto* gm = Gm();
    RankItem* player = playerRank.Get();
    if (!gm || !player) return;
    auto& user = gm->data.user;
    user.score = engine::ClampToInt(static_cast<int64_t>(user.score) + _levelScore);
    if (_countedAfter) user.leaderboardScoreCounted = *_countedAfter;
    _countedAfter.reset();
    Database::SaveData();
    player->UpdateRank(user.score, 1, 0.3f);
    RankItem* target = FirstRow(player->ScoreToRank(user.score));
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !target) {
        // With no row to scroll to, this waits out the same 0.3 s delay and 1 s climb before going
        // on.
        engine::Tween::DelayedCall(*this, 1.3f, [this] { AfterClimb(); });
        return;
    }
    engine::Ref<PopupLeaderboard> self(this);
    SnapTo(*scroll, target->GetTransform(), 1, 0.3f, [self] {
        if (auto* p = self.Get()) p->AfterClimb();
    });
}

void PopupLeaderboard::AfterClimb() {
    auto* gm = Gm();
    if (!gm) return;
    // ClaimReward pays what was prepared before the climb, so it has to come ahead of
    // UpdateTierReward, which sets the cell up for the following tier.
    if (UpdateTier()) {
        Pulse(tierIcon.Get());
        Pulse(tierLabel ? &tierLabel->GetGameObject() : nullptr);
        if (auto* reward = tierReward.Get()) reward->ClaimReward();
        // The tier's reward paid, the player still needs a way out.
        UpdateTierReward();
        ShowEndButton(continueButton);
        return;
    }
    // A requirement of 500 with a score of 480 leaves 20, shown as "+20 scores" if within the
    // limit. The refusal button follows 2 s after the offer.
    const int missing = _nextTier ? _nextTier->scoreRequire - gm->data.user.score : 0;
    if (_nextTier && missing <= MaximumRankDiffToOfferNextTier) {
        ShowEndButton(addRankButton);
        SetText(addRankLabel, "+" + std::to_string(missing) + " scores");
        engine::Tween::DelayedCall(*this, 2.0f, [this] { ShowEndButton(refuseAddRankButton); }).SetUnscaled();
        return;
    }
    ShowEndButton(continueButton);
}

void PopupLeaderboard::ShowEndButton(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::GameObject& go = b->GetGameObject();
    go.SetActive(true);
    go.GetTransform().localScale = glm::vec3(0.6f);
    engine::Tween::Scale(go.GetTransform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUnscaled();
}

// Sorts pointers to the config's own entries from the highest requirement down and takes the first
// one the score meets. With 1000, 500 and 0, a score of 620 makes 500 the current tier and 1000
// the next, and returns false. The config list must not be rebuilt while the panel holds these
// pointers.
bool PopupLeaderboard::GetTierConfig() {
    _tiers.clear();
    if (auto* cfg = ConfigManager::Existing())
        for (const TierConfig& t : cfg->gameCfg.extraFeatureConfig.tierConfigs) _tiers.push_back(&t);
    std::stable_sort(_tiers.begin(), _tiers.end(), [](const TierConfig* l, const TierConfig* r) {
        return l->scoreRequire > r->scoreRequire;
    });
    _currentTier = _tiers.empty() ? nullptr : _tiers.front();
    _nextTier = nullptr;
    auto* gm = Gm();
    const int score = gm ? gm->data.user.score : 0;
    for (size_t i = 0; i < _tiers.size(); ++i) {
        if (score < _tiers[i]->scoreRequire) continue;
        _currentTier = _tiers[i];
        if (i == 0) return true;
        _nextTier = _tiers[i - 1];
        return false;
    }
    return true;
}

// Compares addresses, which works because _currentTier points at config entries, not copies. Open
// ignores the result; AfterClimb takes true as a tier change to reward.
bool PopupLeaderboard::UpdateTier() {
    const TierConfig* before = _currentTier;
    const bool top = GetTierConfig();
    for (const auto& ref : maxScores)
        if (auto* go = ref.Get()) go->SetActive(!top);
    if (!_currentTier) return before != nullptr;
    SetText(tierMinScoreLabel, (top ? ">" : "") + Utils::ToFormatString(_currentTier->scoreRequire));
    if (!top && _nextTier) SetText(tierMaxScoreLabel, Utils::ToFormatString(_nextTier->scoreRequire));
    SetText(tierLabel, _currentTier->tierName + " Tier");
    return _currentTier != before;
}

// Relies on _nextTier, so UpdateTier has to run first. coinRewardValue carries the amount for gems
// as well as coins.
void PopupLeaderboard::UpdateTierReward() {
    engine::GameObject* cell = nextTierReward.Get();
    TierReward* reward = tierReward.Get();
    // A gift cell would grant nothing: it is not offered.
    const bool shown = _nextTier && _nextTier->rewardType != RewardType::Gift;
    if (cell) cell->SetActive(shown);
    if (!reward) return;
    if (!shown)
        reward->InitGift();  // nothing to pay, whatever the last opening prepared
    else if (_nextTier->rewardType == RewardType::Coin)
        reward->InitCoin(_nextTier->coinRewardValue);
    else
        reward->InitGem(_nextTier->coinRewardValue);
}

// Checks the gap again and fixes it at the tap, so the ad grants that amount: 480 plus 20 lands on
// 500, which meets the requirement in GetTierConfig. Without an AdManager nothing happens.
void PopupLeaderboard::AddRank() {
    auto* gm = Gm();
    if (!gm || !_nextTier) return;
    const int missing = _nextTier->scoreRequire - gm->data.user.score;
    if (missing <= 0 || missing > MaximumRankDiffToOfferNextTier) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupLeaderboard> self(this);
    ads->ShowRewardedAds(kAddRankPlacement, [self, missing] {
        if (auto* p = self.Get()) p->Open(missing);
    });
}

// Continue and refuse share Close, so turning down the offer costs nothing already saved by
// UpdateRank.
void PopupLeaderboard::RegisterEvent() {
    if (auto* b = continueButton.Get())
        b->onClick.AddListener<PopupLeaderboard>(this, &PopupLeaderboard::Close);
    if (auto* b = refuseAddRankButton.Get())
        b->onClick.AddListener<PopupLeaderboard>(this, &PopupLeaderboard::Close);
    if (auto* b = addRankButton.Get())
        b->onClick.AddListener<PopupLeaderboard>(this, &PopupLeaderboard::AddRank);
}

void PopupLeaderboard::UnregisterEvent() {
    if (auto* b = continueButton.Get())
        b->onClick.RemoveListener<PopupLeaderboard>(this, &PopupLeaderboard::Close);
    if (auto* b = refuseAddRankButton.Get())
        b->onClick.RemoveListener<PopupLeaderboard>(this, &PopupLeaderboard::Close);
    if (auto* b = addRankButton.Get())
        b->onClick.RemoveListener<PopupLeaderboard>(this, &PopupLeaderboard::AddRank);
}

}  // namespace game
