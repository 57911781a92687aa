// The configuration records' own behaviour: constructor defaults, the sound lookup with its
// fallback, the rank-curve fit, the achievement counters in the preferences and the stat curves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/config/AchievmentConfig.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/PetConfig.h"
#include "game/core/config/SceneIndex.h"
#include "game/core/config/Skill.h"
#include "game/core/config/SkillType.h"
#include "game/core/config/SoundConfig.h"
#include "game/core/config/TypeSound.h"

namespace game {
namespace {

TEST(ConfigDefaults, RecordsCarryTheirConstructorDefaults) {
    EXPECT_FLOAT_EQ(Skill{}.dmg, 1.7f);
    EXPECT_FLOAT_EQ(PetConfig{}.dps, 1.0f);
    EXPECT_EQ(GameConfig{}.maxOfflineRemindMinute, 720);
    SoundConfig sound;
    EXPECT_FLOAT_EQ(sound.volumeBgm, 0.5f);
    EXPECT_FLOAT_EQ(sound.volumeSfx, 1.0f);
    EXPECT_TRUE(sound.listBgm.empty());
    EXPECT_TRUE(sound.listSfx.empty());
}

// An enum's number and its name are separate contracts, so a few numbers are pinned here and every
// name in the TypeSound table is parsed back to its own value.
TEST(ConfigEnums, ValuesAndNamesRoundTrip) {
    EXPECT_EQ(static_cast<int>(TypeSound::None), -1);
    EXPECT_EQ(static_cast<int>(TypeSound::TonardoSlash), 36);
    EXPECT_EQ(static_cast<int>(SceneIndex::Wave5), 9);
    EXPECT_EQ(static_cast<int>(SkillType::None), 10);
    for (const auto& [value, name] : EnumNames<TypeSound>::entries)
        EXPECT_EQ(ParseEnum<TypeSound>(name), value);
    EXPECT_EQ(NameOf(TypeSound::powerUpgrade), "powerUpgrade");
    // Parsing is case sensitive unless the second argument is true. Even then a name absent from
    // the table gives an empty result, not TypeSound::None.
    EXPECT_FALSE(ParseEnum<TypeSound>("powerupgrade").has_value());
    EXPECT_EQ(ParseEnum<TypeSound>("powerupgrade", true), TypeSound::powerUpgrade);
    EXPECT_FALSE(ParseEnum<TypeSound>("Trumpet", true).has_value());
}

TEST(SoundConfigGetAudio, FallsBackToTheButtonClip) {
    SoundConfig sound;
    sound.listSfx = {
        {"click", TypeSound::Button}, {"slash-a", TypeSound::Slash1}, {"pop", TypeSound::OpenPopup}};
    struct Case {
        TypeSound type;
        const char* clip;
    };
    // Whistle and None have no entry in listSfx, so both resolve to the clip listed under Button.
    for (const Case& c : {Case{TypeSound::Slash1, "slash-a"}, Case{TypeSound::OpenPopup, "pop"},
                          Case{TypeSound::Button, "click"}, Case{TypeSound::Whistle, "click"},
                          Case{TypeSound::None, "click"}})
        EXPECT_EQ(sound.GetAudio(c.type), c.clip) << NameOf(c.type);
}

TEST(SoundConfigGetAudio, TableIsBuiltOnceAndWithoutButtonGivesNothing) {
    SoundConfig sound;
    sound.listSfx = {{"slash-a", TypeSound::Slash1}};
    // With no Button entry there is nothing to fall back to, and the result is an empty string.
    // This call also builds the lookup table, so it has to come before the push_back below.
    EXPECT_EQ(sound.GetAudio(TypeSound::Whistle), "");
    // Built on first use: entries added afterwards are not seen, as for an asset loaded once.
    sound.listSfx.push_back({"click", TypeSound::Button});
    EXPECT_EQ(sound.GetAudio(TypeSound::Whistle), "");
    EXPECT_EQ(sound.GetAudio(TypeSound::Slash1), "slash-a");
    // A copy (records being edited before they are installed) looks its own list up afresh.
    SoundConfig copy = sound;
    EXPECT_EQ(copy.GetAudio(TypeSound::Whistle), "click");
    // At this point copy has already built a table in which Slash1 is "slash-a", and assigned is
    // about to build one from an empty list. Getting "slash-b" after the assignment shows that
    // neither old table survives it: the lookup is rebuilt from the list that was assigned.
    copy.listSfx = {{"slash-b", TypeSound::Slash1}};
    SoundConfig assigned;
    EXPECT_EQ(assigned.GetAudio(TypeSound::Slash1), "");
    assigned = copy;
    EXPECT_EQ(assigned.GetAudio(TypeSound::Slash1), "slash-b");
}

TEST(SoundConfigGetAudio, DuplicateKindInCodeKeepsTheFirst) {
    SoundConfig sound;
    sound.listSfx = {{"first", TypeSound::Win}, {"second", TypeSound::Win}};
    EXPECT_EQ(sound.GetAudio(TypeSound::Win), "first");
}

// Installs the keys and runs the fit at once. The fit is an explicit step, so slope, intercept and
// tangents describe the keys only after FitRankCurve has run.
ExtraFeatureConfig CurveOf(std::vector<CurveKey> keys) {
    ExtraFeatureConfig c;
    c.rankToScoreCurve = std::move(keys);
    c.FitRankCurve();
    return c;
}

// The keys at ranks 50 and 100 give a slope of (20 - 60) / (100 - 50) = -0.8 and an intercept of
// 60 + 0.8 * 50 = 100. The line reaches score zero at 100 / 0.8 = 125.
TEST(RankCurveFit, FitsTheTwoKeysOfLargestRank) {
    auto c = CurveOf({{0, 100}, {50, 60}, {100, 20}});
    EXPECT_FLOAT_EQ(c.FittedSlope(), -0.8f);
    EXPECT_FLOAT_EQ(c.FittedIntercept(), 100.0f);
    EXPECT_FLOAT_EQ(c.GetMaxRankAtZeroScore(0), 125.0f);
    // Other players gaining 40 points pushes the zero-score rank out by 40 / 0.8.
    EXPECT_FLOAT_EQ(c.GetMaxRankAtZeroScore(40), 175.0f);
}

TEST(RankCurveFit, KeyOrderDoesNotMatterAndTangentsBecomeStraight) {
    auto c = CurveOf({{100, 20}, {0, 100}, {50, 60}});
    EXPECT_FLOAT_EQ(c.FittedSlope(), -0.8f);
    EXPECT_FLOAT_EQ(c.FittedIntercept(), 100.0f);

    // These keys do not lie on one line: the segments slope by (60 - 100) / 50 = -0.8 and (0 - 60)
    // / 50 = -1.2. The middle key therefore gets a different tangent on each side, while the outer
    // sides of the first and last key stay 0.
    auto d = CurveOf({{0, 100}, {50, 60}, {100, 0}});
    ASSERT_EQ(d.rankToScoreCurve.size(), 3u);
    EXPECT_FLOAT_EQ(d.rankToScoreCurve[0].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(d.rankToScoreCurve[0].outTangent, -0.8f);
    EXPECT_FLOAT_EQ(d.rankToScoreCurve[1].inTangent, -0.8f);
    EXPECT_FLOAT_EQ(d.rankToScoreCurve[1].outTangent, -1.2f);
    EXPECT_FLOAT_EQ(d.rankToScoreCurve[2].outTangent, 0.0f);
    // Only the last segment counts for the fit: intercept 60 + 1.2 * 50 = 120, and 120 / 1.2 =
    // 100. The first segment would have given 125.
    EXPECT_FLOAT_EQ(d.GetMaxRankAtZeroScore(0), 100.0f);
}

TEST(AchievmentClaimIndex, KeysFollowTheTypeNamesAndSaveAtOnce) {
    // The process id keeps runs at the same time out of each other's folder. Leftovers are removed
    // first because the test expects every counter to start at 0.
    auto dir = std::filesystem::temp_directory_path() / ("rehearsal-claim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner scope destroys this engine before the second one opens the same folder.
        engine::Engine eng(engine::EngineOptions{dir});
        struct Case {
            AchievmentType type;
            const char* key;
        };
        const Case cases[] = {{AchievmentType::Level, "ClaimLevel"},
                              {AchievmentType::EnemyKill, "ClaimEnemyKill"},
                              {AchievmentType::SkillUsed, "ClaimSkillUsed"},
                              {AchievmentType::WeaponUpgrade, "ClaimWeaponUpgrade"},
                              {AchievmentType::Powerup, "ClaimPowerup"}};
        // Each kind stores a different number, so two kinds sharing a key would be noticed. The
        // later checks rely on this order: EnemyKill is second and holds 2, Powerup is fifth and
        // holds 5.
        int value = 1;
        for (const Case& c : cases) {
            AchievmentConfig a;
            a.achievmentType = c.type;
            EXPECT_EQ(AchievmentConfig::ClaimKey(c.type), c.key);
            EXPECT_EQ(a.claimIndex(), 0) << c.key;
            a.claimIndex(value);
            EXPECT_EQ(eng.Prefs().GetInt(c.key), value);
            EXPECT_EQ(a.claimIndex(), value);
            ++value;
        }
        // Two records of one kind share the counter.
        AchievmentConfig other;
        other.achievmentType = AchievmentType::EnemyKill;
        EXPECT_EQ(other.claimIndex(), 2);
    }
    // Written through to the file without a quit: a fresh run of the same data folder reads them.
    {
        engine::Engine eng(engine::EngineOptions{dir});
        AchievmentConfig a;
        a.achievmentType = AchievmentType::Powerup;
        EXPECT_EQ(a.claimIndex(), 5);
    }
    std::filesystem::remove_all(dir);
}

TEST(StatCurves, PlayerCurveIsSinglePrecisionWithCeiling) {
    struct Case {
        Param p;
        int level;
        double expected;
    };
    // Each row holds base, A and B, and the curve is ceil(level^B + base * A^level). For the
    // fourth row 10^1.58 is 38.02 and 8 * 1.043^10 is 12.19; the sum 50.21 rounds up to 51.
    const Case cases[] = {
        {{46, 1.02f, 1.0f}, 0, 46},    // 0^B vanishes for B above 0
        {{46, 1.02f, 1.0f}, 1, 48},    // ceil(1 + 46.92)
        {{3, 2.0f, 0.0f}, 0, 4},       // 0^0 is 1
        {{8, 1.043f, 1.58f}, 10, 51},  // ceil(38.02 + 12.19)
        // Near 2^24 a float cannot hold the odd unit the double sum would: 16777216 + 1 stays 16777216.
        {{16777216, 1.0f, 0.0f}, 5, 16777216},
    };
    for (const Case& c : cases) EXPECT_EQ(c.p.PlayerCurve(c.level), c.expected) << c.level;
}

TEST(StatCurves, EnemyCurveIsDoublePrecisionAndStartsAtTheRoundedBase) {
    struct Case {
        Param p;
        int totalLv;
        double expected;
    };
    // The second row tells the precisions apart. The float 1.1 widened to double is slightly above
    // 1.1, so the product ends just over 22 and the ceiling gives 23. In single precision 1.1 * 10
    // would round to exactly 11 and the result would be 22.
    const Case cases[] = {
        {{5.4f, 1.9f, 3.0f}, 1, 6},  // stage 1 is ceil(constantBase) whatever A and B are
        {{10, 1.1f, 1.0f}, 2, 23},   // ceil(1.1 * 10 * 2) = ceil(22.000000476...)
        {{16777216, 1.0f, 0.0f}, 3, 16777216},
        {{16777217.0f, 1.0f, 1.0f}, 2, 33554432},  // the base is stored as the float 16777216
    };
    for (const Case& c : cases) EXPECT_EQ(c.p.EnemyCurve(c.totalLv), c.expected) << c.totalLv;
}

TEST(ConfigManagerSingleton, ReachedThroughTheEngineAndEmptyUntilLoaded) {
    engine::Engine eng;
    ConfigManager* cfg = ConfigManager::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg, ConfigManager::Instance());
    EXPECT_FALSE(cfg->IsLoaded());
    EXPECT_TRUE(cfg->skillConfig.empty());
    // Comparing addresses shows that both paths reach the same list, so a change made through one
    // is visible through the other.
    EXPECT_EQ(&cfg->skillConfig, &cfg->Records().skillConfig);
}

}  // namespace
}  // namespace game
