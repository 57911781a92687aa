#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/save/Database.h"
#include "game/core/save/SaveClamp.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using game::GameData;
using game::SaveClamp;

SaveClamp::Limits ShippedSizes() {
    SaveClamp::Limits l;
    l.weaponTiers = 4;
    l.armorTiers = 3;
    l.pets = 6;
    l.slapOpponents = 3;
    l.skillLevels = {5, 3, 2, 5, 1};
    return l;
}

TEST(SaveClamp, EachIndexAndCountIsBroughtIntoRangeAndNamed) {
    struct Case {
        const char* member;
        std::function<void(GameData&)> spoil;
        std::function<void(const GameData&)> check;
    };
    const std::vector<Case> cases = {
        {"user.level", [](GameData& d) { d.user.level = -4; },
         [](const GameData& d) { EXPECT_EQ(d.user.level, 1); }},
        {"user.level", [](GameData& d) { d.user.level = 0; },
         [](const GameData& d) { EXPECT_EQ(d.user.level, 1); }},
        {"user.wave", [](GameData& d) { d.user.wave = 0; },
         [](const GameData& d) { EXPECT_EQ(d.user.wave, 1); }},
        {"user.wave", [](GameData& d) { d.user.wave = 7; },
         [](const GameData& d) { EXPECT_EQ(d.user.wave, 3); }},
        {"user.totalLv", [](GameData& d) { d.user.totalLv = -1; },
         [](const GameData& d) { EXPECT_EQ(d.user.totalLv, 1); }},
        {"user.currentSlapFight", [](GameData& d) { d.user.currentSlapFight = 5; },
         [](const GameData& d) { EXPECT_EQ(d.user.currentSlapFight, 2); }},
        {"user.currentFightNumToday", [](GameData& d) { d.user.currentFightNumToday = -3; },
         [](const GameData& d) { EXPECT_EQ(d.user.currentFightNumToday, 0); }},
        {"user.dailyRewardClaimedCount", [](GameData& d) { d.user.dailyRewardClaimedCount = -1; },
         [](const GameData& d) { EXPECT_EQ(d.user.dailyRewardClaimedCount, 0); }},
        {"weapon.currentSelectedIndex", [](GameData& d) { d.weapon.currentSelectedIndex = 4; },
         [](const GameData& d) { EXPECT_EQ(d.weapon.currentSelectedIndex, 3); }},
        {"armor.currentSelectedIndex", [](GameData& d) { d.armor.currentSelectedIndex = -2; },
         [](const GameData& d) { EXPECT_EQ(d.armor.currentSelectedIndex, 0); }},
        {"skillData.skillUnlock", [](GameData& d) { d.skillData.skillUnlock = 9; },
         [](const GameData& d) { EXPECT_EQ(d.skillData.skillUnlock, 5); }},
        {"skillData.currentLv[2]", [](GameData& d) { d.skillData.currentLv[2] = 2; },
         [](const GameData& d) { EXPECT_EQ(d.skillData.currentLv[2], 1); }},
        {"skillData.currentLv", [](GameData& d) { d.skillData.currentLv = {1}; },
         [](const GameData& d) {
             EXPECT_EQ(d.skillData.currentLv, (std::vector<int>{1, 0, 0, 0, 0}));
         }},
        // A pet that does not exist is no pet, not the last one.
        {"petData.currentPetsIndex", [](GameData& d) { d.petData.currentPetsIndex = 6; },
         [](const GameData& d) { EXPECT_EQ(d.petData.currentPetsIndex, -1); }},
        {"petData.currentPetsIndex", [](GameData& d) { d.petData.currentPetsIndex = -5; },
         [](const GameData& d) { EXPECT_EQ(d.petData.currentPetsIndex, -1); }},
        {"petData.petUnlock",
         [](GameData& d) {
             d.petData.petUnlock = {2, 9, 5};
         },
         [](const GameData& d) {
             EXPECT_EQ(d.petData.petUnlock, (std::vector<int>{2, 5}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        GameData d;
        c.spoil(d);
        const auto changes = SaveClamp::Apply(d, ShippedSizes());
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_NE(changes[0].find(std::string("\"") + c.member + "\""), std::string::npos) << changes[0];
        c.check(d);
    }
}

TEST(SaveClamp, ValuesInRangeAndTheDefaultsAreLeftAlone) {
    for (const GameData& d : {GameData{}, rehearsal_test::FullRecord()}) {
        GameData copy = d;
        EXPECT_TRUE(SaveClamp::Apply(copy, ShippedSizes()).empty());
        EXPECT_TRUE(copy == d);
    }
    // Without a configuration only the lower bounds hold.
    GameData d;
    d.weapon.currentSelectedIndex = 40;
    d.petData.currentPetsIndex = 40;
    d.user.level = -2;
    EXPECT_EQ(SaveClamp::Apply(d, {}).size(), 1u);
    EXPECT_EQ(d.weapon.currentSelectedIndex, 40);
    EXPECT_EQ(d.petData.currentPetsIndex, 40);
    EXPECT_EQ(d.user.level, 1);
}

TEST(SaveClamp, LoadingANegativeLevelLogsWhatChanged) {
    engine::Engine engine;
    GameData saved;
    saved.user.level = -7;
    engine.Prefs().SetString(game::Database::Key, game::Database::Serialize(saved, 0));
    const auto result = game::Database::LoadData(engine);
    ASSERT_EQ(result.status, game::Database::LoadStatus::Loaded);
    EXPECT_EQ(result.data->user.level, 1);
    bool logged = false;
    for (const auto& line : engine.GetLog().Lines())
        logged |= line.rfind("warning: ", 0) == 0 &&
                  line.find("\"user.level\" held -7") != std::string::npos &&
                  line.find("now holds 1") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
