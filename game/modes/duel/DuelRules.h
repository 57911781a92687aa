// The duel's numbers: who the tournament opponent is and how strong, which attack a draw picks,
// the power bar's multiplier, the end cards' rewards and the day of the fight quota.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "game/core/config/ConfigRecords.h"

namespace game {

struct OpponentStats {
    int level = 0;
    int tier = 0;  // equipment tier, within the configured tiers
    double health = 0;
    double dmg = 0;
};

class DuelRules {
public:
    static constexpr int kWinsPerOpponent = 5;
    static constexpr int kLadderSteps = 5;
    static constexpr int kFightsPerDay = 3;

    // The tournament opponent fought after `currentFight` wins, capped at the last one.
    static int OpponentIndex(int currentFight, int opponentCount);
    static OpponentStats TournamentStats(const ConfigRecords& cfg, int currentFight);
    // "Kick" for draws up to 32, "Kick2" up to 65, "Punch" above.
    static const std::string& AttackTrigger(int attackType);
    // The power bar's damage multiplier for a fill given in percent.
    static float DamageMultiplier(float percent);

    // The win card's base reward: gems on every fifth tournament win, coins otherwise.
    static bool WinPaysGems(bool tourament, int currentFight);
    static double WinReward(bool tourament, int currentFight, double income, int rewardMul);
    static double LoseReward(bool tourament, int currentFight, double income);
    // A ladder step's reward: gems on step 5, coins otherwise.
    static double LadderReward(int step, double income);

    // A new calendar day since the last tournament fight; a stamp in the future never counts.
    static bool IsNewFightDay(const engine::DateTime& now, const engine::DateTime& last);
    static int64_t SecondsToMidnight(const engine::DateTime& now);
};

}  // namespace game
