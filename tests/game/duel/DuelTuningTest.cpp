// The shipped ladder against the avatar a player has when it reaches each win count: one duel per
// stage cleared from stage 2 on (a pace that leaves the avatar as weak as it can be), the avatar's
// power level and gear taken from the pacing table of content/README.md. Each duel is played out
// hit by hit: the avatar swings once per attack clip while the player taps (the bar held in its
// x1.5 band), the opponent from its first attack a second after "FIGHT" and every 0.7 s after.
#include <gtest/gtest.h>

#include <cmath>

#include "content/config/ConfigLoader.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/NPCFight.h"

namespace game {
namespace {

constexpr double kAvatarSwing = 0.4;     // the fight controller's attack clip
constexpr double kImpact = 0.2;          // its hit event
constexpr double kTapMultiplier = 1.5;   // three taps a second hold the bar between a quarter and a half
constexpr double kFirstNpcAttack = 1.0;  // after "FIGHT": 5.1 s from the scene start, 4.1 s to "FIGHT"

struct Pace {
    int stage, level, weaponTier, armorTier;
};
// From the pacing table: power level at the start of the stage and the gear tiers (0-based).
constexpr Pace kPace[] = {{2, 6, 0, 0},   {3, 10, 1, 0},  {5, 16, 1, 1},  {10, 25, 2, 2},
                          {15, 33, 3, 3}, {20, 39, 3, 3}, {24, 43, 4, 4}, {30, 54, 4, 4},
                          {40, 70, 5, 5}, {50, 83, 6, 6}, {60, 95, 6, 6}};

Pace AvatarAtStage(int stage) {
    for (size_t i = 0; i + 1 < std::size(kPace); ++i) {
        const Pace& a = kPace[i];
        const Pace& b = kPace[i + 1];
        if (stage > b.stage) continue;
        const int level = a.level + (b.level - a.level) * (stage - a.stage) / (b.stage - a.stage);
        return {stage, level, a.weaponTier, a.armorTier};
    }
    return kPace[std::size(kPace) - 1];
}

// Seconds until `hits` land, the first at `first`, then one every `interval`.
double KillTime(double health, double hit, double first, double interval) {
    const double hits = std::ceil(health / hit);
    return first + (hits - 1) * interval;
}

TEST(DuelTuning, EveryWinCountUpToTheLastTierCanBeWonByTapping) {
    engine::Engine engine;
    ConfigRecords cfg = ConfigLoader::EnsureLoaded()->Records();
    const PramConfig& p = cfg.pramConfig;
    const int lastWinCount =
        static_cast<int>(cfg.armor.equimentInfors.size()) * DuelRules::kWinsPerOpponent - 1;
    for (int n = 0; n <= lastWinCount; ++n) {
        const Pace a = AvatarAtStage(n + 2);
        const double bonus = GameManager::GetLevelBonus(a.level);
        const double health =
            std::ceil(bonus * p.playerHeathParamConfig.PlayerCurve(a.level) *
                      cfg.armor.equimentInfors[static_cast<size_t>(a.armorTier)].multiplierA);
        const double dmg =
            std::ceil(bonus * p.playerDmgParamConfig.PlayerCurve(a.level) *
                      cfg.weapon.equimentInfors[static_cast<size_t>(a.weaponTier)].multiplierA);
        const OpponentStats o = DuelRules::TournamentStats(cfg, n);
        const double avatarWins = KillTime(o.health, dmg * kTapMultiplier, kImpact, kAvatarSwing);
        const double opponentWins = KillTime(health, o.dmg, kFirstNpcAttack + kImpact,
                                             static_cast<double>(NPCFight::kAttackInterval));
        EXPECT_LT(avatarWins, opponentWins)
            << "after " << n << " wins: avatar level " << a.level << " (" << health << " health, " << dmg
            << " damage) against opponent level " << o.level << " tier " << o.tier << " (" << o.health
            << " health, " << o.dmg << " damage)";
    }
}

}  // namespace
}  // namespace game
