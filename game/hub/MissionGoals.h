// What a mission or an achievement step of each kind counts, needs and pays. g is the kind's
// claimed steps and m the missions claimed so far; powers are taken in double and truncated.
#pragma once

#include <vector>

#include "game/core/config/AchievmentType.h"
#include "game/core/save/GameData.h"

namespace game {

class MissionGoals {
public:
    // The counter a step of the kind follows. Weapon upgrades count the weapon tiers bought
    // beyond the first, which the weapon shop raises.
    static int Progress(AchievmentType type, const GameData& data);
    static int MissionGoal(AchievmentType type, int g);
    static int MissionReward(int m) { return 5 * m + 5; }
    static int AchievementGoal(AchievmentType type, int g);
    static int AchievementReward(AchievmentType type, int g);
    // `value` split into `loops` shares, the last one taking the remainder.
    static std::vector<int> GemShares(int value, int loops);

private:
    // base^g truncated to int, times factor, clamped to the int range.
    static int PowerTimes(double base, int g, int factor);
};

}  // namespace game
