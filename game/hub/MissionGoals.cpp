/*
 * Computes goals, rewards and progress for missions and achievements from a type and a step g.
 * Exponential goals go through PowerTimes, linear ones are written out, and a type outside the
 * listed cases gives 0 for goals and progress.
 */
#include "game/hub/MissionGoals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

int MissionGoals::PowerTimes(double base, int g, int factor) {
    constexpr double intMax = std::numeric_limits<int>::max();
    // Working in double and capping at the largest int before the cast keeps steep goals from
    // overflowing. A negative g counts as 0. Base 2, g = 3 and factor 25 give 200.
    double power = std::min(std::floor(std::pow(base, std::max(g, 0))), intMax);
    double product = std::min(power * factor, intMax);
    return static_cast<int>(product);
}

int MissionGoals::Progress(AchievmentType type, const GameData& data) {
    switch (type) {
        case AchievmentType::Level:
            return data.user.level;
        case AchievmentType::EnemyKill:
            return data.user.enemyKilled;
        case AchievmentType::SkillUsed:
            return data.user.skillUsed;
        case AchievmentType::WeaponUpgrade:
            return data.weapon.currentSelectedIndex;
        case AchievmentType::Powerup:
            return data.weapon.currentLevel;
    }
    return 0;
}

int MissionGoals::MissionGoal(AchievmentType type, int g) {
    switch (type) {
        case AchievmentType::Level:
            return AchievementGoal(type, g);
        case AchievmentType::EnemyKill:
            // Doubles per step (25, 50, 100), where the achievement quadruples (25, 100, 400).
            return PowerTimes(2, g, 25);
        case AchievmentType::SkillUsed:
            return PowerTimes(2, g, 10);
        case AchievmentType::WeaponUpgrade:
            return AchievementGoal(type, g);
        case AchievmentType::Powerup:
            return 20 * g + 5;
    }
    return 0;
}

int MissionGoals::AchievementGoal(AchievmentType type, int g) {
    switch (type) {
        case AchievmentType::Level:
            return 5 * g + 5;
        case AchievmentType::EnemyKill:
            return PowerTimes(4, g, 25);
        case AchievmentType::SkillUsed:
            return PowerTimes(2, g, 50);
        case AchievmentType::WeaponUpgrade:
            return g + 1;
        case AchievmentType::Powerup:
            return PowerTimes(2, g, 5);
    }
    return 0;
}

int MissionGoals::AchievementReward(AchievmentType type, int g) {
    switch (type) {
        case AchievmentType::Level:
            // Doubles from 2: steps 0, 1 and 2 pay 2, 4 and 8.
            return PowerTimes(2, g + 1, 1);
        case AchievmentType::WeaponUpgrade:
            return g + 1;
        default:
            return 2 * g + 2;
    }
}

std::vector<int> MissionGoals::GemShares(int value, int loops) {
    // Also keeps the division below from dividing by zero.
    if (loops <= 0) return {};
    std::vector<int> shares(static_cast<std::size_t>(loops), value / loops);
    // The last share takes the remainder so that the sum stays exact: 10 in 3 loops gives 3, 3 and
    // 4.
    shares.back() += value % loops;
    return shares;
}

}  // namespace game
