/*
 * Checks how the game loads, repairs and refuses saves, using both the printed data and the files
 * left in the data directory. A sound save comes back unchanged, values out of range are clamped,
 * a null section is replaced after the original has been set aside, and text that does not parse
 * stops the run with status 5. Fixtures are written next to the data directory, not into it, so
 * whatever appears there was made by the game.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerSave, FirstRunPrintsTheFreshSaveAndASecondRunReadsItBackUnchanged) {
    auto dir = FreshDir("fresh");
    RunResult first = RunHeadless(dir, "print save\n", {"--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(first.status, 0) << first.err;
    auto lines = first.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& save = lines[0];
    // Compares the beginning of the save exactly, including member order, and stops before the
    // logout time.
    EXPECT_EQ(
        save.rfind(
            "{\"setting\":{\"androidPnIndexes\":{\"RemindComeback\":1},\"enablePn\":true,\"requestedPn\":"
            "true,"
            "\"haptic\":true,"
            "\"soundVolume\":1.0,\"musicVolume\":1.0,\"highPerformance\":1,\"iOsTrackingRequested\":false},"
            "\"user\":{\"lastTimeLogOut\":\"",
            0),
        0u);
    for (const char* field :
         {"\"totalLv\":1,", "\"rank\":56850,", "\"name\":\"Player\",", "\"gemInChest\":5,"})
        EXPECT_NE(save.find(field), std::string::npos) << field;
    EXPECT_NE(save.find("\"KeyCount\":0},\"equipment\""),
              std::string::npos);  // KeyCount closes the user record

    // No `--now` this time: the clock differs from the first run, yet the save must be identical,
    // so neither loading nor thirty frames may change it.
    RunResult second = RunHeadless(dir, "frames 30\nprint save\nprint data\n");
    ASSERT_EQ(second.status, 0) << second.err;
    auto again = second.Lines();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], save);
    std::filesystem::remove_all(dir);
}

TEST(RunnerSave, SaveFixtureIsUsedAndACorruptOneIsRefused) {
    auto dir = FreshDir("fixture");
    auto fixture = dir / "fixture.json";
    std::ofstream(fixture) << R"({"user":{"totalLv":7,"money":12.5,"KeyCount":9}})";
    RunResult r = RunHeadless(dir / "data", "print data\n", {"--save", fixture.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"totalLv\":7,"), std::string::npos);
    EXPECT_NE(r.out.find("\"money\":12.5,"), std::string::npos);
    // The fixture asks for 9 keys and loading brings that down to 3, while the level and money
    // pass through untouched.
    EXPECT_NE(r.out.find("\"KeyCount\":3}"), std::string::npos);

    // Opening the stream again truncates the file, so the broken text replaces the earlier
    // fixture. The new directory `data2` keeps the good save of the first run out of the check on
    // `prefs.json`.
    std::ofstream(fixture) << R"({"user":{"totalLv": nope)";
    RunResult bad = RunHeadless(dir / "data2", "print data\nprint save\n", {"--save", fixture.string()});
    EXPECT_EQ(bad.status, 5);
    EXPECT_NE(bad.err.find("is not a saved game"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(ReadAll(dir / "data2" / "prefs.json").find("GameData"), std::string::npos)
        << "nothing was stored in its place";
    std::filesystem::remove_all(dir);
}

TEST(RunnerSave, ANegativeLevelIsClampedOnLoadAndStartUpReachesItsStage) {
    auto dir = FreshDir("negative-level");
    RunResult fresh = RunHeadless(dir / "first", "print save\n", {"--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    std::string save = fresh.Lines().at(0);
    const size_t at = save.find("\"level\":1,");
    ASSERT_NE(at, std::string::npos);
    // `"level":1,` is 10 characters long, quotes, colon and comma included. The assertion above
    // must come first, since `replace` throws when given `npos`. Starting from a real save leaves
    // the negative level as the only thing wrong.
    save.replace(at, 10, "\"level\":-3,");
    auto fixture = dir / "negative.json";
    std::ofstream(fixture) << save;

    RunResult r = RunHeadless(dir / "data", "wait 20\nprint scene\nprint events\nprint data\n",
                              {"--save", fixture.string(), "--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("\"user.level\" held -3"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\"level\":1,"), std::string::npos);
    // Level 1 plays scene Wave1; the negative level picked the splash scene, which reloaded itself.
    EXPECT_NE(r.out.find("Wave1 5\n"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerSave, ANullUserIsKeptAsAFileBeforeItStartsFresh) {
    auto dir = FreshDir("null-user");
    auto fixture = dir / "null-user.json";
    const std::string text =
        R"({"setting":{"haptic":false},"user":null,"weapon":{"currentSelectedIndex":1,"currentLevel":9}})";
    // The text is kept in `text` because the file set aside must match it byte for byte.
    std::ofstream(fixture) << text;
    RunResult r = RunHeadless(dir / "data", "print data\n", {"--save", fixture.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("could not be read"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\"totalLv\":1,"), std::string::npos);
    EXPECT_NE(r.out.find("\"haptic\":false"), std::string::npos);  // the rest of the save is kept
    EXPECT_NE(r.out.find("\"currentLevel\":9"), std::string::npos);
    bool kept = false;
    // The name is matched by its prefix only, as the rest of it is not fixed here. The error
    // output must also give the full path, so the player can find the old save.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
        if (entry.path().filename().string().rfind("GameData.unreadable.", 0) == 0) {
            kept = true;
            EXPECT_EQ(ReadAll(entry.path()), text);
            EXPECT_NE(r.err.find(entry.path().string()), std::string::npos) << r.err;
        }
    EXPECT_TRUE(kept);
    std::filesystem::remove_all(dir);
}
