// One row of the leaderboard: a rank, a name and a score. Ranks and scores of the invented players
// come from the configured rank-to-score curve shifted by the offset the others gained meanwhile;
// each row builds its own pair of straight-segment curves (rank to score and back).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ExtraFeatureConfig;

class RankItem : public QVBehaviour {
public:
    static constexpr float kNoise = 1.054321f;

    engine::Ref<engine::Label> rankText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> scoreText;
    int rank = 0;
    int score = 0;

    // The configured curve with every scoring key raised by scoreOffset and its zero key moved to
    // where the fitted last segment reaches zero; the inverse takes each key's score as its time.
    // Both are straight between keys and hold their end values outside them.
    static void BuildCurves(const ExtraFeatureConfig& config, int scoreOffset,
                            engine::AnimationCurve& rankToScore, engine::AnimationCurve& scoreToRank);
    // Nearest whole number, halves to even, clamped to the int range.
    static int NearestEven(float value);

    void UpdateCurves(int scoreOffset);
    // rank <= 0: the row is made invisible and left as it was.
    void InitByRank(int initRank, int scoreOffset, bool isPlayer);
    void InitByScore(int initScore, int scoreOffset, bool isPlayer);
    int ScoreToRank(int value) const;
    int RankToScore(int value) const;
    // Grows the row, counts its texts to the rank of updatedScore and to updatedScore, shrinks it
    // back, then runs onComplete. rank and score stay as they were.
    void UpdateRank(int updatedScore, float duration, float scaleDuration,
                    std::function<void()> onComplete = {});

    const engine::AnimationCurve& RankToScoreCurve() const { return _rankToScoreCurve; }
    const engine::AnimationCurve& ScoreToRankCurve() const { return _scoreToRankCurve; }

private:
    void Init(bool isPlayer);

    engine::AnimationCurve _rankToScoreCurve;
    engine::AnimationCurve _scoreToRankCurve;
    float _noise = kNoise;
};

}  // namespace game
