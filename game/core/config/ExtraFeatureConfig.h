// Tunings of the meta features: timed rewards, chests, boosts, the wheel, the names of invented
// players, the leaderboard's tiers and rank curve, and the achievements.
#pragma once

#include <string>
#include <vector>

#include "game/core/config/AchievmentConfig.h"
#include "game/core/config/CurveKey.h"
#include "game/core/config/TierConfig.h"

namespace game {

class ExtraFeatureConfig {
public:
    int onlineRewardInterval = 0;                  // seconds
    int onlineRewardValue = 0;                     // coins
    int freeCoinChess = 0;                         // seconds
    int freeDiamondChess = 0;                      // seconds
    int x2Speed = 0;                               // seconds a speed boost lasts after the first one
    int x2Power = 0;                               // seconds a power boost lasts after the first one
    int freeSpinInterval = 0;                      // seconds
    std::vector<int> luckyWheelCoinRewardValues;   // paid as gems
    std::vector<int> chestRoomCoinRewardValues;    // paid as coins
    std::vector<int> dailyRewardCoinRewardValues;  // paid as gems
    // The text of the names asset: a JSON object {"names":[...]}; empty when there is none.
    std::string nameList;
    std::vector<TierConfig> tierConfigs;
    std::string tierConfigPath;
    std::vector<AchievmentConfig> achievmentConfig;
    std::string achievmentConfigPath;
    // (rank, score) keys, rank rising and score falling to a key of score 0.
    std::vector<CurveKey> rankToScoreCurve;
    int minDecreaseRankOfflineTime = 0;  // seconds
    int decreaseRankTimeInterval = 0;    // seconds
    int decreaseRankScoreOffset = 0;     // points

    // The rank at which the fitted line, shifted by scoreOffset, reaches a score of zero.
    float GetMaxRankAtZeroScore(int scoreOffset) const;

    // Authoring step, run whenever the curve is edited: makes the curve's segments straight and fits
    // score = a * rank + b through the two keys of largest rank. The game reads the stored a and b.
    void FitRankCurve();
    float FittedSlope() const { return _a; }
    float FittedIntercept() const { return _b; }

private:
    float _a = 0;
    float _b = 0;
};

}  // namespace game
