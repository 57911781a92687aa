#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "game/core/save/Database.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using game::Database;
using game::GameData;
using namespace rehearsal_test;

// Where two texts first differ, to make a layout failure readable.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    auto around = [&](const std::string& s) { return s.substr(i < 30 ? 0 : i - 30, 70); };
    return "at " + std::to_string(i) + ":\n  written:  " + around(a) + "\n  expected: " + around(b);
}

TEST(SaveLayout, AFullRecordIsWrittenExactlyAsTheFixture) {
    const std::string expected = Fixture("full_save.json");
    const std::string written = Database::Serialize(FullRecord(), PlusSeven);
    EXPECT_EQ(written, expected) << FirstDifference(written, expected);
}

TEST(SaveLayout, TheFixtureReadsBackToTheSameRecordAndText) {
    const std::string text = Fixture("full_save.json");
    auto loaded = Database::Deserialize(text, PlusSeven);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(*loaded == FullRecord());
    EXPECT_EQ(loaded->user.KeyCount(), 2);
    EXPECT_EQ(loaded->setting.musicVolume, 0.1f);
    EXPECT_EQ(loaded->user.multiplierCritDmg, 3.1f);
    EXPECT_EQ(loaded->user.name, "Zo\xC3\xAB \"Ace\"\n");
    const std::string again = Database::Serialize(*loaded, PlusSeven);
    EXPECT_EQ(again, text) << FirstDifference(again, text);
}

TEST(SaveLayout, AFreshRecordIsWrittenWithEveryDefault) {
    engine::Engine engine;
    engine.Clock().SetUtcOffsetMinutes(PlusSeven);
    engine.Clock().SetLocal(Local(2026, 12, 29, 19, 36, 0, 1200000));
    const std::string text = Database::Serialize(GameData(engine.Clock().Now()), PlusSeven);

    const std::string start =
        "{\"setting\":{\"androidPnIndexes\":{},\"enablePn\":false,\"requestedPn\":false,\"haptic\":true,"
        "\"soundVolume\":1.0,\"musicVolume\":1.0,\"highPerformance\":1,\"iOsTrackingRequested\":false},"
        "\"user\":{\"lastTimeLogOut\":\"";
    EXPECT_EQ(text.substr(0, start.size()), start);
    const std::string expected = Fixture("fresh_save.json");
    EXPECT_EQ(text, expected) << FirstDifference(text, expected);
}

TEST(SaveLayout, AFreshRecordHasTheTableDefaults) {
    engine::Engine engine;
    engine.Clock().SetLocal(Local(2026, 3, 1, 8, 30));
    const GameData d(engine.Clock().Now());
    const auto& u = d.user;
    EXPECT_EQ(u.totalLv, 1);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.wave, 1);
    EXPECT_EQ(u.rank, 56850);
    EXPECT_EQ(u.name, "Player");
    EXPECT_EQ(u.gemInChest, 5);
    EXPECT_EQ(u.currentFightNumToday, 3);
    EXPECT_EQ(u.weaponUnlock, 1);
    EXPECT_EQ(u.KeyCount(), 0);
    EXPECT_TRUE(u.bossActive && u.firstX2Speed && u.firstX2Power);
    EXPECT_EQ(u.multiplierRecovery, 1.5f);
    EXPECT_EQ(u.multiplierCritDmg, 2.0f);
    EXPECT_EQ(d.weapon.equipmentUnlock, std::vector<int>{0});
    EXPECT_EQ(d.skillData.currentLv, std::vector<int>(5, 0));
    EXPECT_TRUE(d.petData.petUnlock.empty());
    EXPECT_EQ(d.petData.currentPetsIndex, -1);
    EXPECT_EQ(d.playerData.preDamage, 6.0);
    EXPECT_EQ(d.expRequire, (std::vector<int>{60, 90, 150, 210, 270, 360, 480, 600, 720}));
    EXPECT_TRUE(d.equipment.empty());

    // The cooldown stamps start at creation; every other stamp means "never".
    const engine::DateTime now = engine.Clock().Now();
    EXPECT_EQ(u.lastTimeLogOut, now);
    EXPECT_EQ(u.lastShowAds, now);
    EXPECT_EQ(u.lastClickPowerUpButton, now);
    EXPECT_EQ(u.lastTimeLogOut.Kind(), engine::DateTimeKind::Local);
    for (const engine::DateTime* never :
         {&u.lastFightTour, &u.lastFreeSpinTime, &u.lastRewardCoinChess, &u.lastRewardDiamondChess,
          &u.lastX2Speed, &u.lastX2Power, &u.lastFightNPC, &u.lastDateNPC, &u.lastDailyRewardClaimTime,
          &u.lastOfferAds})
        EXPECT_TRUE(never->IsMinValue());
}

TEST(SaveLayout, AFreshRecordTakesItsStampsFromTheClockItIsGivenNotTheRunningOne) {
    engine::Engine engine;
    engine.Clock().SetLocal(Local(2026, 3, 1, 8, 30));
    const GameData given(Local(2025, 1, 2, 3, 4));
    EXPECT_EQ(given.user.lastTimeLogOut, Local(2025, 1, 2, 3, 4));
    const GameData none;
    EXPECT_TRUE(none.user.lastTimeLogOut.IsMinValue());
    EXPECT_TRUE(none.user.lastShowAds.IsMinValue());
}

}  // namespace
