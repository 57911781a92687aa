/*
 * Checks how the saved game is written to the preferences and read back, and above all that a text
 * which cannot be read is kept before a new game replaces it. Each test plays one or more runs on
 * the same temporary folder: Start drops the engine and opens a new one, so whatever survives was
 * on disk. The clock is set to the same local second in every such run, which makes the names of
 * kept copies predictable and also forces them to collide. LoadData's status tells a first run, a
 * literal null, a loaded save and an unreadable one apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/save/UnreadableCopies.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using game::Database;
using game::GameData;
using Status = Database::LoadStatus;
using namespace rehearsal_test;

// These counters lie in the preferences under keys of their own, beside the saved game and not
// inside it.
const char* const ClaimKeys[] = {"ClaimLevel", "ClaimEnemyKill", "ClaimSkillUsed", "ClaimWeaponUpgrade",
                                 "ClaimPowerup"};

// One run of the game on a data folder that outlives it, with a set local clock.
class DatabaseTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it: the folder is still there while the
    // engine shuts down.
    TempDataDir dir;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override { Start(); }

    void Start() {
        // The old engine has to go first. The assignment below would otherwise build the new one
        // on the same folder while the old one is still alive.
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path()});
        engine->Clock().SetUtcOffsetMinutes(PlusSeven);
        engine->Clock().SetLocal(Local(2026, 12, 29, 19, 36, 0));
    }
    // Stores a text as if an earlier run had left it, on disk.
    void Store(const std::string& text) {
        engine->Prefs().SetString(Database::Key, text);
        // The new run reads the file, so a text that was merely set and not saved would be lost
        // with the old engine.
        ASSERT_TRUE(engine->Prefs().Save());
        Start();
    }
    // Belongs to the current engine, so the reference must not be held across Start or Store.
    engine::PlayerPrefs& Prefs() { return engine->Prefs(); }
};

TEST_F(DatabaseTest, ASavedGameIsOnDiskAtOnceAndLoadsInTheNextRun) {
    const GameData saved = FullRecord();
    Database::SaveData(*engine, saved);
    // The text is compared as well as the data, which fixes the stored form: the whole record,
    // with stamps in the clock's offset.
    EXPECT_EQ(Prefs().GetString(Database::Key), Database::Serialize(saved, PlusSeven));

    Start();  // nothing but SaveData wrote the file
    const auto result = Database::LoadData(*engine);
    ASSERT_EQ(result.status, Status::Loaded);
    ASSERT_TRUE(result.data.has_value());
    EXPECT_TRUE(*result.data == saved);
    EXPECT_TRUE(result.keptAs.empty());
    EXPECT_TRUE(engine->GetLog().Lines().empty());
}

TEST_F(DatabaseTest, NoStoredTextIsAFirstRun) {
    const auto result = Database::LoadData(*engine);
    EXPECT_EQ(result.status, Status::Absent);
    EXPECT_FALSE(result.data.has_value());
    // Looking for a save must not leave an empty one behind, or the next start would no longer
    // count as a first run.
    EXPECT_FALSE(Prefs().HasKey(Database::Key));
}

TEST_F(DatabaseTest, TheLiteralNullIsAFirstRun) {
    Store("null");
    const auto result = Database::LoadData(*engine);
    // Handled as a first run but reported apart from Absent, since the key does exist. Nothing is
    // lost, so nothing is logged.
    EXPECT_EQ(result.status, Status::Null);
    EXPECT_FALSE(result.data.has_value());
    EXPECT_TRUE(engine->GetLog().Lines().empty());
}

TEST_F(DatabaseTest, AnUnreadableTextIsKeptAsItsOwnFileAndReported) {
    // The first text breaks off in the middle of an object; the second is complete JSON with a
    // string where a number belongs. Both count as unreadable as a whole.
    for (const std::string text : {"{\"user\":{\"gem\":12,\"totalLv\":", "{\"user\":{\"gem\":\"twelve\"}}"}) {
        SCOPED_TRACE(text);
        Store(text);
        const auto result = Database::LoadData(*engine);
        EXPECT_EQ(result.status, Status::Unreadable);
        EXPECT_FALSE(result.data.has_value());
        EXPECT_FALSE(result.error.empty());
        const auto kept = dir / "GameData.unreadable.2026-12-29T19-36-00.txt";
        EXPECT_EQ(result.keptAs, kept.string());
        EXPECT_EQ(TempDataDir::ReadFile(kept), text);

        const auto& lines = engine->GetLog().Lines();
        ASSERT_EQ(lines.size(), 1u);
        // A result of 0 means that the line begins with this text.
        EXPECT_EQ(lines[0].rfind("error: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(kept.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(result.error), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("a new game starts"), std::string::npos) << lines[0];

        // Later saves leave the copy as it is, and it is not in the preferences file.
        Database::SaveData(*engine, GameData{});
        Database::SaveData(*engine, FullRecord());
        Start();
        EXPECT_EQ(TempDataDir::ReadFile(kept), text);
        EXPECT_EQ(TempDataDir::ReadFile(dir / "prefs.json").find("unreadable"), std::string::npos);
        EXPECT_EQ(Database::LoadData(*engine).status, Status::Loaded);
        // Frees the name for the second text, which is kept at the same clock time and would
        // otherwise get a numbered name.
        std::filesystem::remove(kept);
    }
}

TEST_F(DatabaseTest, ANullOrMissingRecordStartsFreshAfterTheTextIsKept) {
    GameData saved = FullRecord();
    const std::string full = Database::Serialize(saved, PlusSeven);
    // Cuts out the user record by its neighbours, which relies on the equipment record coming
    // right after it in the serialised text.
    const std::string userText =
        full.substr(full.find("\"user\":"), full.find(",\"equipment\"") - full.find("\"user\":"));
    struct Case {
        const char* name;
        std::string text;
        const char* record;
    };
    std::string nullUser = full;
    nullUser.replace(nullUser.find(userText), userText.size(), "\"user\":null");
    std::string noUser = full;
    // Starts one character early to take the comma in front of the record too; left behind, it
    // would make the text invalid JSON and test something else.
    noUser.replace(noUser.find(userText) - 1, userText.size() + 1, "");
    for (const Case& c : {Case{"null user", nullUser, "\"user\""}, Case{"no user", noUser, "\"user\""}}) {
        SCOPED_TRACE(c.name);
        Store(c.text);
        const auto result = Database::LoadData(*engine);
        ASSERT_EQ(result.status, Status::Loaded);
        ASSERT_TRUE(result.data.has_value());
        GameData expected = saved;
        // A fresh record takes its stamps from the clock, so comparing it whole works because the
        // clock is set.
        expected.user = GameData::UserData(engine->Clock().Now());
        EXPECT_TRUE(*result.data == expected);
        EXPECT_EQ(result.data->user.totalLv, 1);
        EXPECT_EQ(result.data->weapon.currentLevel, 57);  // the rest of the save is kept

        // Although the load succeeds, the complete original text is kept, because saving the fresh
        // record would overwrite it.
        EXPECT_EQ(TempDataDir::ReadFile(result.keptAs), c.text);
        const auto& lines = engine->GetLog().Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("error: The saved game could not be read (", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.record), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(result.keptAs), std::string::npos) << lines[0];
        std::filesystem::remove(result.keptAs);
    }
    // An empty object has no record at all: every one starts fresh.
    Store("{}");
    // An empty object is not a first run: it loads, with a copy kept, where the literal null gives
    // no data at all.
    const auto result = Database::LoadData(*engine);
    ASSERT_EQ(result.status, Status::Loaded);
    EXPECT_EQ(result.data->user.totalLv, 1);
    EXPECT_EQ(TempDataDir::ReadFile(result.keptAs), "{}");
}

TEST_F(DatabaseTest, OnlyTheNewestFewCopiesAreKeptAndNoneIsOverwritten) {
    std::vector<std::string> kept;
    for (int i = 0; i < 7; ++i) {
        // Each start finds a bad text at the same wall-clock second, starts fresh and saves.
        Store("bad " + std::to_string(i) + " {");
        const auto result = Database::LoadData(*engine);
        ASSERT_EQ(result.status, Status::Unreadable);
        kept.push_back(result.keptAs);
        // The new game overwrites the bad text under the main key, so from here on the kept copy
        // is the one place that holds it.
        Database::SaveData(*engine, GameData{});
    }
    EXPECT_EQ(kept[0], (dir / "GameData.unreadable.2026-12-29T19-36-00.txt").string());
    EXPECT_EQ(kept[1], (dir / "GameData.unreadable.2026-12-29T19-36-00-2.txt").string());
    // Listed from oldest to newest. Of the seven copies the first two are gone, so left[0] is
    // kept[2] and holds "bad 2 {".
    const auto left = game::UnreadableCopies::List(dir.Path());
    ASSERT_EQ(left.size(), game::UnreadableCopies::Kept);
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].string(), kept[i + 2]);
        EXPECT_EQ(TempDataDir::ReadFile(left[i]), "bad " + std::to_string(i + 2) + " {");
    }
}

TEST_F(DatabaseTest, WithoutAPreferencesFileTheTextIsKeptUnderAKeyOfItsOwn) {
    // No data folder, hence no preferences file and nowhere to put a copy as a file. This engine
    // does not come from Start, so its clock has to be set here as well.
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    engine->Clock().SetLocal(Local(2026, 12, 29, 19, 36, 0));
    ASSERT_TRUE(Prefs().File().empty());
    Prefs().SetString(Database::Key, "not a save");
    const auto result = Database::LoadData(*engine);
    EXPECT_EQ(result.status, Status::Unreadable);
    EXPECT_EQ(Prefs().GetString("GameData.unreadable.2026-12-29T19-36-00"), "not a save");
    // With no file to name, keptAs gives the key in quotes instead of a path.
    EXPECT_NE(result.keptAs.find("\"GameData.unreadable.2026-12-29T19-36-00\""), std::string::npos);
}

TEST_F(DatabaseTest, TheClaimCountersAreNeverTouched) {
    // The values 1 to 5 all differ, so counters that were swapped would show up as well as lost
    // ones.
    for (int i = 0; i < 5; ++i) Prefs().SetInt(ClaimKeys[i], i + 1);
    Prefs().Save();

    Database::SaveData(*engine, FullRecord());
    EXPECT_EQ(Database::LoadData(*engine).status, Status::Loaded);
    Store("not a save");
    EXPECT_EQ(Database::LoadData(*engine).status, Status::Unreadable);
    Database::SaveData(*engine, GameData{});
    // A lost save leaves them in place too.
    Prefs().DeleteKey(Database::Key);
    Prefs().Save();

    Start();
    // The default of -1 is none of the stored values, so a missing key cannot pass for a counter.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Prefs().GetInt(ClaimKeys[i], -1), i + 1) << ClaimKeys[i];
    EXPECT_EQ(Database::LoadData(*engine).status, Status::Absent);
}

TEST_F(DatabaseTest, SavingUsesTheClocksOffsetForLocalStamps) {
    // Three hours behind UTC, in minutes. The stamp must carry this offset and not the one the
    // fixture set, and come back as the same local 9:15.
    engine->Clock().SetUtcOffsetMinutes(-(3 * 60));
    engine->Clock().SetLocal(Local(2026, 7, 1, 9, 15));
    GameData d(engine->Clock().Now());
    Database::SaveData(*engine, d);
    const std::string text = Prefs().GetString(Database::Key);
    EXPECT_NE(text.find("\"lastTimeLogOut\":\"2026-07-01T09:15:00-03:00\""), std::string::npos)
        << text.substr(0, 260);
    const auto result = Database::LoadData(*engine);
    ASSERT_EQ(result.status, Status::Loaded);
    EXPECT_EQ(result.data->user.lastTimeLogOut, Local(2026, 7, 1, 9, 15));
}

TEST_F(DatabaseTest, TheGamesOwnSaveWithoutAGameManagerWritesNothingAndStartsNone) {
    // Without arguments there is no data to hand over, so the save depends on a running game
    // manager; with none it has to do nothing.
    Database::SaveData();
    EXPECT_FALSE(Prefs().HasKey(Database::Key));
    // Searches without creating, so it would reveal a manager that the save had started on its
    // own.
    EXPECT_EQ(engine->FindObjectOfType<game::GameManager>(), nullptr);
}

}  // namespace
