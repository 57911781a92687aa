/*
 * Turns fight counters, income and config records into opponent strength, damage factors and
 * rewards. The functions keep no state of their own, so the result depends on the arguments, plus
 * the level bonus that GameManager supplies. Opponent, equipment tier and win reward all follow
 * the same rhythm of kWinsPerOpponent wins. Reward functions return a bare number; whether it
 * means coins or gems is decided by the same modulo test, which a caller has to repeat or ask
 * WinPaysGems for.
 */
#include "game/modes/duel/DuelRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/core/GameManager.h"

namespace game {

namespace {
const std::string kKick = "Kick";
const std::string kKick2 = "Kick2";
const std::string kPunch = "Punch";

// An empty equipment list counts as a multiplier of 1. Otherwise the tier indexes the list
// unchecked, so the caller must clamp it first, as TournamentStats does.
float TierMultiplier(const GymEquimentConfig& c, int tier) {
    if (c.equimentInfors.empty()) return 1;
    return c.equimentInfors[static_cast<size_t>(tier)].multiplierA;
}
}  // namespace

// Returns -1 when there are no opponents, which the caller must test before indexing. With 3
// opponents, wins 0 to 4 give index 0, wins 5 to 9 give 1, and from 10 on the index stays at 2.
int DuelRules::OpponentIndex(int currentFight, int opponentCount) {
    if (opponentCount <= 0) return -1;
    const float quotient = static_cast<float>(currentFight) / static_cast<float>(kWinsPerOpponent);
    return std::clamp(static_cast<int>(std::floor(quotient)), 0, opponentCount - 1);
}

OpponentStats DuelRules::TournamentStats(const ConfigRecords& cfg, int currentFight) {
    const Param& npc = cfg.pramConfig.npcParamConfig;
    // A negative win count is treated as zero. The level then grows quadratically: the base plus
    // 2, 6 and 12 times constantA after 0, 1 and 2 wins.
    const double n = std::max(currentFight, 0);
    // In double and capped: a long ladder never wraps the level round to a negative one.
    const double level = std::trunc(static_cast<double>(npc.constantBase)) +
                         (n + 1) * (n + 2) * std::trunc(static_cast<double>(npc.constantA));
    OpponentStats s;
    s.level = static_cast<int>(std::clamp(level, 0.0, static_cast<double>(INT32_MAX)));
    // Past the configured tiers the opponent keeps the last one instead of leaving the list.
    const float quotient = static_cast<float>(n + 1) / static_cast<float>(kWinsPerOpponent);
    // The shorter of the two lists sets the limit, because one tier indexes both armor and weapon.
    const int tiers =
        static_cast<int>(std::min(cfg.armor.equimentInfors.size(), cfg.weapon.equimentInfors.size()));
    // Ceil minus one keeps the tier in step with OpponentIndex: 4 wins give 5/5, so tier 0, and 5
    // wins give 6/5, rounded up to 2, so tier 1. The inner max keeps the clamp range valid when a
    // list is empty.
    s.tier = std::clamp(static_cast<int>(std::ceil(quotient)) - 1, 0, std::max(tiers - 1, 0));
    const double bonus = GameManager::GetLevelBonus(s.level);
    s.health = bonus * cfg.pramConfig.playerHeathParamConfig.PlayerCurve(s.level) *
               static_cast<double>(TierMultiplier(cfg.armor, s.tier));
    s.dmg = bonus * cfg.pramConfig.playerDmgParamConfig.PlayerCurve(s.level) *
            static_cast<double>(TierMultiplier(cfg.weapon, s.tier));
    return s;
}

// The returned reference points at a file-level constant, so it stays valid after the call.
const std::string& DuelRules::AttackTrigger(int attackType) {
    if (attackType <= 32) return kKick;
    if (attackType <= 65) return kKick2;
    return kPunch;
}

// Upper bounds are inclusive: exactly 50 gives 1.5, and anything just above it gives 2.
float DuelRules::DamageMultiplier(float percent) {
    if (percent <= 25) return 1.0f;
    if (percent <= 50) return 1.5f;
    if (percent <= 75) return 2.0f;
    return 2.5f;
}

bool DuelRules::WinPaysGems(bool tourament, int currentFight) {
    return tourament && currentFight % kWinsPerOpponent == 0;
}

// Outside the tournament only income and rewardMul count. In it, with an income of 100, a count of
// 4 gives 1200 coins and a count of 5 gives 10 gems, which do not depend on income.
double DuelRules::WinReward(bool tourament, int currentFight, double income, int rewardMul) {
    if (!tourament) return income * static_cast<double>(rewardMul);
    if (WinPaysGems(tourament, currentFight)) return static_cast<double>(currentFight) * 2.0;
    return income * 3.0 * static_cast<double>(currentFight);
}

// Half the income is rounded up before it is scaled: an income of 25 gives 13, and after 2
// tournament wins 13 * 3 = 39.
double DuelRules::LoseReward(bool tourament, int currentFight, double income) {
    const double c = std::ceil(income * 0.5);
    return tourament ? c * (static_cast<double>(currentFight) + 1.0) : c;
}

double DuelRules::LadderReward(int step, double income) {
    if (step % kLadderSteps == 0) return static_cast<double>(step) * 2.0;
    return income * 3.0 * static_cast<double>(step);
}

// Compares dates without the time of day, so a fight at 23:59 and a check at 00:01 fall on
// different days.
bool DuelRules::IsNewFightDay(const engine::DateTime& now, const engine::DateTime& last) {
    return now.Date() > last.Date();
}

// The target is the midnight that ends the current day, so at exactly 00:00 it lies a full day
// ahead.
int64_t DuelRules::SecondsToMidnight(const engine::DateTime& now) {
    const engine::DateTime midnight = now.Date().AddTicks(engine::DateTime::TicksPerDay);
    return engine::DateTime::WholeSecondsBetween(midnight, now);
}

}  // namespace game
