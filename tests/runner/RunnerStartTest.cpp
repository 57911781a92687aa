// Start-up faults through the binary: each is refused with its status and a clear message, and the
// stored save is left as it was.
#include <gtest/gtest.h>

#include "RunnerHarness.h"
#include "engine/core/DataFolder.h"

using namespace runner_test;
namespace fs = std::filesystem;

namespace {

// A data folder with a stored save from an earlier run, and that run's preferences text.
struct StoredSave {
    // The order of these members matters: data is built from dir, so dir must be declared first.
    fs::path dir = FreshDir("stored");
    fs::path data = dir / "data";
    std::string prefs;

    StoredSave() {
        auto fixture = dir / "seven.json";
        std::ofstream(fixture) << R"({"user":{"totalLv":7,"money":12.5}})";
        // This run imports the fixture and leaves it in the data folder as prefs.json. EXPECT is
        // used because the ASSERT macros return from the function, which a constructor does not
        // allow.
        RunResult first = RunHeadless(data, "print data\n", {"--save", fixture.string()});
        EXPECT_EQ(first.status, 0) << first.err;
        prefs = ReadAll(data / "prefs.json");
        // Guards the later comparisons: without it, two empty texts would count as an unchanged
        // save.
        EXPECT_NE(prefs.find("totalLv"), std::string::npos);
    }
    // Cleaning up in the destructor also covers tests that an ASSERT ends early.
    ~StoredSave() { fs::remove_all(dir); }
    std::string PrefsNow() const { return ReadAll(data / "prefs.json"); }
};

}  // namespace

TEST(RunnerStart, ASaveFileThatIsNotASaveIsRefusedAndTheStoredOneKept) {
    StoredSave stored;
    // Each row pairs a file text with the part of the error message that tells its fault from the
    // others; what only labels a failure.
    struct Case {
        const char* what;
        const char* text;
        const char* why;
    } cases[] = {
        {"not json", R"({"user":{"totalLv": nope)", "not valid JSON"},
        {"a member of the wrong type", R"({"user":{"totalLv":"seven"}})", "totalLv"},
        {"not an object", "[1,2,3]", "must hold a JSON object"},
        {"blank", " \n", "holds no saved game"},
        {"a preferences file without a save", R"({"strings":{"other":"x"},"ints":{}})",
         "preferences file with no saved game"},
        {"a preferences file holding a broken save", R"({"strings":{"GameData":"{\"user\":[}"}})",
         "not valid JSON"},
    };
    for (auto& c : cases) {
        // The same file is overwritten on each pass, while the stored data folder is shared by all
        // rows, so damage done by one row would show in the comparison at its end.
        auto fixture = stored.dir / "bad.json";
        std::ofstream(fixture) << c.text;
        RunResult r = RunHeadless(stored.data, "print save\n", {"--save", fixture.string()});
        EXPECT_EQ(r.status, 5) << c.what;
        EXPECT_NE(r.err.find("is not a saved game"), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find("the stored save was left as it was"), std::string::npos) << c.what;
        // Empty output shows that the script's print save never ran.
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(stored.PrefsNow(), stored.prefs) << c.what;
    }
    // A path that does not exist fails at reading, before there is any content to judge, and so
    // has a different message.
    RunResult missing = RunHeadless(stored.data, "", {"--save", (stored.dir / "missing.json").string()});
    EXPECT_EQ(missing.status, 5);
    EXPECT_NE(missing.err.find("cannot read the save file"), std::string::npos);
    // A folder given as the save ends with the same status 5.
    RunResult folder = RunHeadless(stored.data, "", {"--save", stored.dir.string()});
    EXPECT_EQ(folder.status, 5);
    EXPECT_EQ(stored.PrefsNow(), stored.prefs);
}

TEST(RunnerStart, APreferencesFileGivenAsTheSaveBringsItsSavedGame) {
    StoredSave stored;
    auto copy = stored.dir / "prefs-copy.json";
    fs::copy_file(stored.data / "prefs.json", copy);
    // The run uses a data folder of its own, so the level and money can only have come from the
    // copied file.
    RunResult r = RunHeadless(stored.dir / "elsewhere", "print data\n", {"--save", copy.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The trailing comma makes the match exact: 7 passes, 70 does not.
    EXPECT_NE(r.out.find("\"totalLv\":7,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"money\":12.5,"), std::string::npos);
}

TEST(RunnerStart, APreferencesFileThatCannotBeReadIsReportedOnStandardError) {
    auto dir = FreshDir("badprefs");
    // The JSON breaks off in the middle of a value, so it cannot be parsed.
    std::ofstream(dir / "prefs.json") << "{\"strings\":{\"GameData\":";
    // The loop covers a scripted run and one without a script; both must report the file and still
    // finish with status 0.
    for (const std::optional<std::string>& script :
         {std::optional<std::string>("frames 1\n"), std::optional<std::string>()}) {
        RunResult r = RunHeadless(dir, script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(
            r.err.find("error: Preferences file " + (dir / "prefs.json").string() + " could not be read"),
            std::string::npos)
            << r.err;
        // The name is matched up to the dash only; what follows it is left open.
        EXPECT_NE(r.err.find("it was kept as " + (dir / "prefs.json").string() + ".unreadable-"),
                  std::string::npos);
        std::ofstream(dir / "prefs.json") << "not json";  // again for the unattended run
    }
    fs::remove_all(dir);
}

TEST(RunnerStart, ADataFolderThatCannotBeUsedStopsTheRunWithItsReason) {
    auto dir = FreshDir("folder");
    // A regular file takes the place of a parent folder, so creating data beneath it fails with
    // the system's "Not a directory".
    std::ofstream(dir / "file") << "a file where the data folder should be";
    for (const std::optional<std::string>& script :
         {std::optional<std::string>("print save\n"), std::optional<std::string>()}) {
        RunResult r = RunHeadless(dir / "file" / "data", script);
        EXPECT_EQ(r.status, 5);
        EXPECT_NE(r.err.find("could not be created: Not a directory"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    fs::remove_all(dir);
}

TEST(RunnerStart, ASecondInstanceOnTheSameDataFolderIsRefused) {
    StoredSave stored;
    // The claim has to last until RunHeadless returns. Being declared after stored, this object is
    // also destroyed before the folder is removed.
    engine::DataFolder running;  // stands for an instance still playing on the folder
    ASSERT_TRUE(running.Claim(stored.data)) << running.Failure();
    // The offered save is valid and has another level, so the refusal comes from the claim, and an
    // import would show up as changed preferences.
    auto fixture = stored.dir / "other.json";
    std::ofstream(fixture) << R"({"user":{"totalLv":2}})";
    RunResult r = RunHeadless(stored.data, "print save\n", {"--save", fixture.string()});
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.err.find("is in use by another instance of the game"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(stored.PrefsNow(), stored.prefs);
}

TEST(RunnerStart, BadArgumentsAreRefusedBeforeAnythingRuns) {
    StoredSave stored;
    // The date rows go past one limit each: 30 February, 29 February in 2025, which is no leap
    // year, hour 24, a negative hour, second 60 and an offset of 99:99. They show that a text of
    // the right shape is not enough.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--script", stored.dir.string()}, "is a folder, not a file"},
        {{"--script", (stored.dir / "missing.txt").string()}, "cannot read the script"},
        {{"--now", "yesterday"}, "--now takes a real date"},
        {{"--now", "2026-02-30T10:00:00"}, "--now takes a real date"},
        {{"--now", "2025-02-29T10:00:00"}, "--now takes a real date"},
        {{"--now", "2026-01-01T24:00:00"}, "--now takes a real date"},
        {{"--now", "2026-01-01T-1:00:00"}, "--now takes a real date"},
        {{"--now", "2026-01-01T10:00:60"}, "--now takes a real date"},
        {{"--now", "2026-01-01T10:00:00+99:99"}, "--now takes a real date"},
        {{"--frames", "0"}, "--frames takes a whole number of frames from 1"},
    };
    for (auto& c : cases) {
        // The harness is given no script, since two of the rows bring their own --script argument.
        RunResult r = RunHeadless(stored.data, std::nullopt, c.args);
        // The last argument is the rejected value, so it names the row in a failure.
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.back() << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_EQ(stored.PrefsNow(), stored.prefs) << c.args.back();
    }
}
