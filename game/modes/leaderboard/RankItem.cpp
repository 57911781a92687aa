/*
 * Converts ranks to scores and back through two piecewise-linear curves, and shows and animates
 * the result in one row. Both InitBy methods rebuild the row's curves for the given offset, derive
 * the missing half of the rank and score pair, then write the texts. UpdateRank reads the curves
 * and the pair left by that call, so a row has to be initialised before it is animated.
 */
#include "game/modes/leaderboard/RankItem.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"

namespace game {

namespace {

// Converting a NaN or out-of-range floating value to int is undefined behaviour, so NaN becomes 0
// and the rest is clamped first. The limits are compared as double because float cannot hold the
// largest int exactly. 3.9 gives 3 and -0.5 gives -1.
int ClampFloorToInt(float value) {
    if (!(value == value)) return 0;
    const double f = std::floor(static_cast<double>(value));
    if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

std::string RankText(int value) {
    return "#" + Utils::ToFormatString(value);
}

}  // namespace

// The value is already whole when it is floored, so that step only adds the clamp and the NaN
// case: 2.5 gives 2, 3.5 gives 4.
int RankItem::NearestEven(float value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return ClampFloorToInt(std::nearbyint(value));
}

void RankItem::BuildCurves(const ExtraFeatureConfig& config, int scoreOffset,
                           engine::AnimationCurve& rankToScore, engine::AnimationCurve& scoreToRank) {
    rankToScore = engine::AnimationCurve();
    const float zeroRank = config.GetMaxRankAtZeroScore(scoreOffset);
    for (const CurveKey& k : config.rankToScoreCurve) {
        engine::Keyframe key(k.time, k.value, k.inTangent, k.outTangent);
        // With an offset of 50, a key scoring 200 becomes 250 at the same rank. A key at zero
        // keeps its score and moves along the rank axis instead; if no finite rank comes back, it
        // stays at its configured one.
        if (k.value > 0)
            key.value = k.value + static_cast<float>(scoreOffset);
        else if (std::isfinite(zeroRank))
            key.time = zeroRank;
        rankToScore.AddKey(key);
    }
    Utils::SetCurveLinear(rankToScore);
    // Inserting by score sorts the inverse's keys, whatever order the ranks gave them.
    scoreToRank = engine::AnimationCurve();
    for (const engine::Keyframe& k : rankToScore.Keys()) scoreToRank.AddKey(k.value, k.time);
    Utils::SetCurveLinear(scoreToRank);
}

// Without a configuration the curves keep their previous content.
void RankItem::UpdateCurves(int scoreOffset) {
    auto* cfg = ConfigManager::Existing();
    if (!cfg) return;
    BuildCurves(cfg->gameCfg.extraFeatureConfig, scoreOffset, _rankToScoreCurve, _scoreToRankCurve);
}

// Samples the curve at 0.9 past the rank because ScoreToRank floors: rank 5 is read at 5.9, and
// its score leads back to about 5.9 and so to 5, as long as rounding the score shifts it by less
// than the remaining margin. Scores never go below 0.
int RankItem::RankToScore(int value) const {
    const float s = _rankToScoreCurve.Evaluate(static_cast<float>(value) + 0.9f) / _noise;
    return std::max(0, NearestEven(s));
}

// Multiplying by the noise undoes the division in RankToScore. The lowest result is 1, however
// high the score.
int RankItem::ScoreToRank(int value) const {
    return std::max(1, ClampFloorToInt(_scoreToRankCurve.Evaluate(_noise * static_cast<float>(value))));
}

void RankItem::InitByRank(int initRank, int scoreOffset, bool isPlayer) {
    if (initRank <= 0) {
        auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
        if (!group) group = GetGameObject().AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        return;
    }
    // The curves must be rebuilt before the conversion below, or the score would come from the
    // previous offset.
    UpdateCurves(scoreOffset);
    rank = initRank;
    score = RankToScore(rank);
    Init(isPlayer);
}

// The given score is kept exactly as it is; only the rank is derived, so several scores can share
// one rank.
void RankItem::InitByScore(int initScore, int scoreOffset, bool isPlayer) {
    UpdateCurves(scoreOffset);
    score = initScore;
    rank = ScoreToRank(score);
    Init(isPlayer);
}

void RankItem::Init(bool isPlayer) {
    SetText(rankText, RankText(rank));
    auto* gm = Gm();
    // An invented name is looked up by rank, so rank must be set before this runs. The player's
    // name is empty when there is no game manager.
    SetText(nameText, isPlayer ? (gm ? gm->data.user.name : std::string()) : Utils::GetNameByRank(rank));
    SetText(scoreText, Utils::ToFormatString(score));
}

// The phases are chained by delay: with a duration of 2 and a scaleDuration of 0.25, the row grows
// until 0.25, counts until 2.25 and shrinks until 2.5, when onComplete runs.
void RankItem::UpdateRank(int updatedScore, float duration, float scaleDuration,
                          std::function<void()> onComplete) {
    const int newRank = ScoreToRank(updatedScore);
    engine::Transform& t = GetTransform();
    engine::Tween::Scale(t, 1.1f, scaleDuration);
    // The callbacks hold a Ref and check it on each use, because the row may be gone before the
    // tweens end.
    engine::Ref<RankItem> self(this);
    engine::Tween::Value(static_cast<double>(rank), static_cast<double>(newRank), duration,
                         [self](double v) {
                             if (auto* r = self.Get()) SetText(r->rankText, RankText(static_cast<int>(v)));
                         })
        .SetDelay(scaleDuration)
        .SetId(static_cast<const void*>(this));
    engine::Tween::Value(static_cast<double>(score), static_cast<double>(updatedScore), duration,
                         [self](double v) {
                             if (auto* r = self.Get())
                                 SetText(r->scoreText, Utils::ToFormatString(static_cast<int64_t>(v)));
                         })
        .SetDelay(scaleDuration)
        .SetId(static_cast<const void*>(this))
        .OnComplete([self, scaleDuration, onComplete] {
            // If the row is gone by now, onComplete is not run, so callers cannot count on it for
            // cleanup.
            auto* r = self.Get();
            if (!r) return;
            engine::Tween::Scale(r->GetTransform(), 1.0f, scaleDuration).OnComplete(onComplete);
        });
}

}  // namespace game
