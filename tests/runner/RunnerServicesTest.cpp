/*
 * Each test scripts a complete headless run, pins the start time with --now so dates in the output
 * are predictable, and then checks the exit status before reading what the services printed.
 * Lines() is used where the position of a printed line matters, and a search of the whole output
 * where a log entry may sit anywhere.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerServices, AFirstRunWithConsentDeniedReachesTheFirstStageAndStillSavesInTheBackground) {
    auto dir = FreshDir("consent");
    // The clock jumps an hour past the --now start before the game is sent to the background, so a
    // logout time of 11:00:00 shows that the save was written after the jump and not at start-up.
    RunResult r = RunHeadless(dir,
                              "sdk consent deny\n"
                              "until scene Wave1 30\n"
                              "print scene\n"
                              "clock set 2026-12-29T11:00:00\n"
                              "background\n"
                              "print save\n"
                              "print log\n",
                              {"--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = r.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Wave1 5");
    EXPECT_NE(lines[1].find("\"lastTimeLogOut\":\"2026-12-29T11:00:00"), std::string::npos) << lines[1];
    EXPECT_NE(r.out.find("[sdk] mobileads LoadAndShowConsentFormIfRequired"), std::string::npos);
    EXPECT_EQ(r.out.find("[sdk] mobileads Initialize"), std::string::npos) << "ads stay off after a refusal";
    std::filesystem::remove_all(dir);
}

TEST(RunnerServices, PrintNotificationsListsTheRemindersOfTheFirstRequestWithTheirFireTimes) {
    auto dir = FreshDir("notifications");
    // The fixture sits beside the data folder, not in it, so it reaches the game through --save
    // alone.
    auto fixture = dir / "save.json";
    std::ofstream(fixture) << R"({"user":{"lastRewardCoinChess":"2026-12-29T10:00:00"}})";
    RunResult r = RunHeadless(dir / "data", "frames 2\nprint notifications\n",
                              {"--save", fixture.string(), "--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The comeback is due 12.5 h after the launch, a few seconds of logo after the start; the chest
    // 30 minutes after it was last opened.
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u) << r.out;
    // rfind with position 0 is a prefix test. The last digit of the seconds is left open, so
    // 22:30:00 to 22:30:09 all pass.
    EXPECT_EQ(lines[0].rfind("RemindComeback 1 2026-12-29T22:30:0", 0), 0u) << lines[0];
    // This time can be matched exactly because it counts from the fixture's timestamp: 10:00:00
    // plus 30 minutes.
    EXPECT_EQ(lines[1], "CoinChest 2 2026-12-29T10:30:00");
    EXPECT_EQ(lines[2], "end");
    std::filesystem::remove_all(dir);
}

TEST(RunnerServices, RemoteValuesAndTheAppOpenOutcomeAreScriptedBeforeStartUp) {
    auto dir = FreshDir("remote");
    // The sdk lines stand before the first until, so the answers are set before the run plays on
    // to Wave1.
    RunResult r = RunHeadless(dir,
                              "sdk remote AppOpenAds false\n"
                              "sdk appopen nofill\n"
                              "sdk review fail\n"
                              "until scene Wave1 30\n"
                              "wait 5\n"
                              "print log\n",
                              {"--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Failed to load Aoa. (reason: No fill.)"), std::string::npos);
    EXPECT_NE(r.out.find("Remote data loaded and ready"), std::string::npos);
    EXPECT_EQ(r.out.find("[sdk] mobileads ShowAppOpenAd"), std::string::npos);

    // A word outside ok, fail and nofill ends the run with status 2 and the usage text.
    RunResult bad = RunHeadless(dir, "sdk appopen later\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("usage: sdk appopen ok|fail|nofill"), std::string::npos) << bad.err;
    std::filesystem::remove_all(dir);
}
