#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "game/core/save/Database.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using game::Database;
using game::GameData;
using game::SaveFormatError;
using namespace rehearsal_test;

// Read as a load does: members a text lacks are stamped with the running clock's time.
GameData Read(const std::string& text) {
    engine::Engine* e = engine::Engine::Current();
    auto d = Database::Deserialize(text, PlusSeven, e ? e->Clock().Now() : engine::DateTime());
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(GameData{});
}

struct OldTextCase {
    const char* what;
    const char* text;
    std::function<void(const GameData&)> check;
};

TEST(SaveRead, MembersMissingFromOlderTextsKeepTheirDefaults) {
    engine::Engine engine;
    engine.Clock().SetLocal(Local(2026, 5, 4, 10));
    const engine::DateTime now = engine.Clock().Now();
    const OldTextCase cases[] = {
        {"no KeyCount", "{\"user\":{\"totalLv\":7,\"gem\":12}}",
         [](const GameData& d) {
             EXPECT_EQ(d.user.KeyCount(), 0);
             EXPECT_EQ(d.user.totalLv, 7);
             EXPECT_EQ(d.user.gem, 12);
         }},
        {"no gemInChest", "{\"user\":{\"gem\":3,\"KeyCount\":1}}",
         [](const GameData& d) {
             EXPECT_EQ(d.user.gemInChest, 5);
             EXPECT_EQ(d.user.rank, 56850);
             EXPECT_EQ(d.user.name, "Player");
         }},
        {"no stamps", "{\"user\":{\"level\":2}}",
         [&](const GameData& d) {
             EXPECT_EQ(d.user.lastTimeLogOut, now);
             EXPECT_EQ(d.user.lastShowAds, now);
             EXPECT_TRUE(d.user.lastFreeSpinTime.IsMinValue());
         }},
        {"part of a nested record", "{\"weapon\":{\"currentLevel\":9},\"setting\":{\"haptic\":false}}",
         [](const GameData& d) {
             EXPECT_EQ(d.weapon.currentLevel, 9);
             EXPECT_EQ(d.weapon.equipmentUnlock, std::vector<int>{0});
             EXPECT_EQ(d.armor, GameData::GymEquipmentData{});
             EXPECT_FALSE(d.setting.haptic);
             EXPECT_EQ(d.setting.soundVolume, 1.0f);
             EXPECT_EQ(d.setting.highPerformance, 1);
         }},
        {"no records at all", "{}",
         [&](const GameData& d) {
             GameData fresh(now);
             EXPECT_TRUE(d == fresh);
         }},
        {"unknown keys",
         "{\"future\":{\"x\":1},\"user\":{\"newThing\":[1,2],\"gem\":4},\"skillData\":{\"v\":null}}",
         [](const GameData& d) {
             EXPECT_EQ(d.user.gem, 4);
             EXPECT_EQ(d.skillData, GameData::SkillData{});
         }},
        {"arrays replace their default", "{\"skillData\":{\"currentLv\":[1,2]},\"expRequire\":[]}",
         [](const GameData& d) {
             EXPECT_EQ(d.skillData.currentLv, (std::vector<int>{1, 2}));
             EXPECT_TRUE(d.expRequire.empty());
         }},
        {"dictionaries receive entries",
         "{\"setting\":{\"androidPnIndexes\":{\"RemindComeback\":4,\"LuckyWheel\":-1}},"
         "\"equipment\":{\"-3\":{\"currentLevel\":2}}}",
         [](const GameData& d) {
             EXPECT_EQ(d.setting.androidPnIndexes,
                       (std::map<std::string, int>{{"RemindComeback", 4}, {"LuckyWheel", -1}}));
             ASSERT_EQ(d.equipment.count(-3), 1u);
             EXPECT_EQ(d.equipment.at(-3).currentLevel, 2);
             EXPECT_EQ(d.equipment.at(-3).equipmentUnlock, std::vector<int>{0});
         }},
        {"null records, arrays and dictionaries keep their defaults",
         "{\"weapon\":null,\"petData\":{\"petUnlock\":null,\"currentPetsIndex\":1},\"expRequire\":null,"
         "\"setting\":{\"androidPnIndexes\":null}}",
         [](const GameData& d) {
             EXPECT_EQ(d.weapon, GameData::GymEquipmentData{});
             EXPECT_TRUE(d.petData.petUnlock.empty());
             EXPECT_EQ(d.petData.currentPetsIndex, 1);
             EXPECT_EQ(d.expRequire.size(), 9u);
             EXPECT_TRUE(d.setting.androidPnIndexes.empty());
         }},
        {"a null name", "{\"user\":{\"name\":null}}", [](const GameData& d) { EXPECT_EQ(d.user.name, ""); }},
        {"a repeated key: the last wins", "{\"user\":{\"gem\":1,\"gem\":2}}",
         [](const GameData& d) { EXPECT_EQ(d.user.gem, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(Read(c.text));
    }
}

TEST(SaveRead, KeyCountIsAlwaysZeroToThree) {
    const std::pair<int, int> cases[] = {
        {7, 3}, {-2, 0}, {3, 3}, {0, 0}, {1, 1}, {2147483647, 3}, {-2147483647 - 1, 0}};
    for (auto [stored, expected] : cases) {
        const GameData d = Read("{\"user\":{\"KeyCount\":" + std::to_string(stored) + "}}");
        EXPECT_EQ(d.user.KeyCount(), expected) << "stored " << stored;

        GameData set;
        set.user.SetKeyCount(stored);
        EXPECT_EQ(set.user.KeyCount(), expected) << "set " << stored;
        const std::string text = Database::Serialize(set, 0);
        EXPECT_NE(text.find(",\"KeyCount\":" + std::to_string(expected) + "},\"equipment\""),
                  std::string::npos)
            << "KeyCount closes the user record";
    }
}

TEST(SaveRead, NullAndBlankTextsHoldNoGame) {
    for (const char* text : {"null", " null\n", "", " \r\n\t"})
        EXPECT_FALSE(Database::Deserialize(text, 0).has_value()) << '"' << text << '"';
}

struct BadTextCase {
    const char* what;
    std::string text;
    const char* mentions;
};

TEST(SaveRead, BadTextsThrowAnErrorNamingTheProblem) {
    const BadTextCase cases[] = {
        {"not JSON", "{\"user\":{\"gem\":", "not valid JSON"},
        {"trailing garbage", "{\"user\":{}} extra", "not valid JSON"},
        {"bad UTF-8", "{\"user\":{\"name\":\"a\xFF\"}}", "not valid JSON"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), "levels deep"},
        {"an array", "[1,2]", "GameData: must hold a JSON object, not an array"},
        {"a number", "42", "GameData: must hold a JSON object"},
        {"int as string", "{\"user\":{\"gem\":\"5\"}}",
         "GameData: user.gem: must be a whole number within the 32-bit range (found a string"},
        {"int with fraction", "{\"user\":{\"gem\":1.5}}", "GameData: user.gem: must be a whole number"},
        {"int too large", "{\"user\":{\"gem\":3000000000}}",
         "GameData: user.gem: must be a whole number within the 32-bit range (found an integer "
         "(3000000000))"},
        {"bool as number", "{\"user\":{\"bossActive\":1}}",
         "GameData: user.bossActive: must be true or false"},
        {"float as string", "{\"setting\":{\"soundVolume\":\"loud\"}}",
         "GameData: setting.soundVolume: must be a number"},
        {"float too large", "{\"setting\":{\"soundVolume\":1e39}}",
         "GameData: setting.soundVolume: must be a finite number within the float range (found a number with "
         "a fraction or exponent (1e39))"},
        {"double too large", "{\"user\":{\"money\":1e400}}", "not valid JSON"},
        {"double as bool", "{\"user\":{\"money\":true}}",
         "GameData: user.money: must be a number (found a boolean)"},
        {"string as number", "{\"user\":{\"name\":5}}",
         "GameData: user.name: must be a text (found an integer (5))"},
        {"date-time not a date", "{\"user\":{\"lastShowAds\":\"yesterday\"}}",
         "GameData: user.lastShowAds: must be a date-time like 2026-01-31T18:30:00+07:00 (found a string "
         "\"yesterday\")"},
        {"date-time as number", "{\"user\":{\"lastShowAds\":12}}",
         "GameData: user.lastShowAds: must be a date-time"},
        {"date-time null", "{\"user\":{\"lastShowAds\":null}}",
         "GameData: user.lastShowAds: must be a date-time"},
        // Dates are checked field by field, not wrapped into the next day or month.
        {"30 February", "{\"user\":{\"lastShowAds\":\"2026-02-30T10:00:00\"}}",
         "user.lastShowAds: must be a date-time"},
        {"29 February of a common year", "{\"user\":{\"lastShowAds\":\"2025-02-29T10:00:00\"}}",
         "user.lastShowAds: must be a date-time"},
        {"a negative hour", "{\"user\":{\"lastDateNPC\":\"2026-01-01T-1:00:00\"}}",
         "user.lastDateNPC: must be a date-time"},
        {"hour 24", "{\"user\":{\"lastDateNPC\":\"2026-01-01T24:00:00\"}}",
         "user.lastDateNPC: must be a date-time"},
        {"second 60", "{\"user\":{\"lastX2Speed\":\"2026-01-01T10:00:60\"}}",
         "user.lastX2Speed: must be a date-time"},
        {"offset +99:99", "{\"user\":{\"lastX2Power\":\"2026-01-01T10:00:00+99:99\"}}",
         "user.lastX2Power: must be a date-time"},
        {"offset +15:00", "{\"user\":{\"lastX2Power\":\"2026-01-01T10:00:00+15:00\"}}",
         "user.lastX2Power: must be a date-time"},
        {"a signed year", "{\"user\":{\"lastFightTour\":\"+026-01-01T10:00:00\"}}",
         "user.lastFightTour: must be a date-time"},
        {"eight fraction digits", "{\"user\":{\"lastFightTour\":\"2026-01-01T10:00:00.12345678\"}}",
         "user.lastFightTour: must be a date-time"},
        {"KeyCount null", "{\"user\":{\"KeyCount\":null}}",
         "GameData: user.KeyCount: must be a whole number within the 32-bit range (found null)"},
        {"array item", "{\"weapon\":{\"equipmentUnlock\":[0,\"1\"]}}",
         "GameData: weapon.equipmentUnlock[1]: "},
        {"array as object", "{\"petData\":{\"petUnlock\":{}}}",
         "GameData: petData.petUnlock: must be a list"},
        {"record as number", "{\"weapon\":5}", "GameData: weapon: must be an object"},
        {"dictionary value", "{\"setting\":{\"androidPnIndexes\":{\"LuckyWheel\":true}}}",
         "GameData: setting.androidPnIndexes.LuckyWheel: "},
        {"dictionary key", "{\"equipment\":{\"one\":{}}}", "GameData: equipment: the key \"one\""},
        {"dictionary entry member", "{\"equipment\":{\"1\":{\"currentLevel\":\"x\"}}}",
         "GameData: equipment.1.currentLevel: "},
    };
    for (const auto& c : cases) {
        try {
            Database::Deserialize(c.text, 0);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.what << ": the message is \"" << e.what() << "\"";
        }
    }
}

}  // namespace

TEST(SaveRead, DatesAtTheEdgesOfTheirFieldsRead) {
    const char* texts[] = {"2024-02-29T23:59:59.9999999+14:00", "0001-01-01T00:00:00",
                           "2026-12-31T00:00:00-14:00", "2026-04-30T12:30:00Z"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto d = Database::Deserialize(std::string("{\"user\":{\"lastDateNPC\":\"") + text + "\"}}", 0);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->user.lastDateNPC, *engine::DateTime::ParseIso(text, 0));
    }
}
