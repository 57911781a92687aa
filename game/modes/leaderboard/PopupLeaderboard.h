// The leaderboard: the player's tier, invented rows around the player's old and new rank, and
// the player's row climbing by the tournament points not counted yet. Reaching a tier pays its
// reward; a tier at most 10 points away is offered behind a rewarded ad.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/config/TierConfig.h"
#include "game/core/ui/TypedPanel.h"
#include "game/modes/leaderboard/RankItem.h"
#include "game/modes/leaderboard/TierReward.h"

namespace game {

class ExtraFeatureConfig;

class PopupLeaderboard : public TypedPanel<PopupLeaderboard, UiPanelType::PopupLeaderboard> {
public:
    static constexpr int MaximumRankDiffToOfferNextTier = 10;
    static constexpr const char* kAddRankPlacement = "UpRankToNextTier";

    engine::Ref<engine::GameObject> tierIcon;
    engine::Ref<engine::Label> tierLabel;
    engine::Ref<engine::Label> tierMinScoreLabel;
    engine::Ref<engine::Label> tierMaxScoreLabel;
    std::vector<engine::Ref<engine::GameObject>> maxScores;
    engine::Ref<engine::GameObject> nextTierReward;
    engine::Ref<TierReward> tierReward;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> rankItemContainer;
    engine::Ref<RankItem> playerRank;
    engine::Template rankItemTemplate;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> addRankButton;
    engine::Ref<engine::Button> refuseAddRankButton;
    engine::Ref<engine::Label> addRankLabel;

    // Opens with the tournament's points; only the part not counted by an earlier opening is added.
    static PopupLeaderboard* Show(int lvScore);

    // The ranks of the invented rows, in the order they are listed.
    static std::vector<int> RowRanks(int oldRank, int newRank);
    // Points the others gained over an absence of `seconds`; 0 for a short one.
    static int64_t OfflineDecay(int64_t seconds, const ExtraFeatureConfig& config);
    // The points of lvScore not added yet, given what was counted; updates counted.
    static int UncountedGain(int lvScore, int& counted);

    void AddRank();
    void RegisterEvent() override;
    void UnregisterEvent() override;

    const std::vector<engine::Ref<RankItem>>& RankItems() const { return _rankItems; }
    const TierConfig* CurrentTier() const { return _currentTier; }
    const TierConfig* NextTier() const { return _nextTier; }

protected:
    void Init() override { Open(0); }

private:
    void Open(int levelScore);
    void ApplyOfflineDecay();
    void BuildRows(int oldRank, int newRank);
    void UpdateRank();
    void AfterClimb();
    // Whether the tier reached is another than before; top when there is no tier above.
    bool GetTierConfig();
    bool UpdateTier();
    void UpdateTierReward();
    RankItem* FirstRow(int rank) const;
    void ShowEndButton(const engine::Ref<engine::Button>& button);

    std::vector<const TierConfig*> _tiers;  // high to low
    const TierConfig* _currentTier = nullptr;
    const TierConfig* _nextTier = nullptr;
    int _levelScore = 0;
    // What the counted points become once this opening's gain is in the score.
    std::optional<int> _countedAfter;
    std::vector<engine::Ref<RankItem>> _rankItems;
};

}  // namespace game
