/*
 * Checks where start-up leads for a new player and for a returning one, and what the game records
 * on the way. A new data directory goes through the logo and splash scenes into the first stage,
 * while a save with progress ends up in the hub. The last test reads the starting stats and the
 * reminder lines of the log.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerFlow, UnattendedFirstRunGoesFromTheLogoToTheFirstStage) {
    auto dir = FreshDir("flow");
    // An empty script still passes `--script` with an empty file. That differs from
    // `std::nullopt`, which leaves the option out and lets the game play unattended.
    RunResult r = RunHeadless(dir, "", {});  // a script that does nothing still boots
    ASSERT_EQ(r.status, 0) << r.err;

    // Without a script the runner plays on its own and prints each scene change.
    RunResult unattended = RunHeadless(dir / "unattended", std::nullopt);
    // The unattended run gets its own subdirectory, so data left by the run above cannot turn it
    // into a later launch.
    EXPECT_EQ(unattended.status, 0) << unattended.err;
    EXPECT_EQ(unattended.out, "scene Logo 0\nscene Splash 1\nscene Wave1 5\n");
    std::filesystem::remove_all(dir);
}

TEST(RunnerFlow, ALaterLaunchGoesToTheHubAndBackgroundingSavesTheLogoutTime) {
    auto dir = FreshDir("hub");
    auto fixture = dir / "save.json";
    std::ofstream(fixture) << R"({"user":{"totalLv":5,"level":2,"wave":2}})";
    // The clock moves from `--now` to the next morning before `background`, so the expected logout
    // time can only come from the moment of backgrounding and not from start-up.
    RunResult r =
        RunHeadless(dir / "data",
                    "until scene Gameplay 30\nprint scene\nclock set 2026-12-30T08:00:00\nbackground\n"
                    "print save\n",
                    {"--save", fixture.string(), "--now", "2026-12-29T10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Gameplay 2");
    EXPECT_NE(lines[1].find("\"lastTimeLogOut\":\"2026-12-30T08:00:00"), std::string::npos) << lines[1];
    std::filesystem::remove_all(dir);
}

TEST(RunnerFlow, PrintDataShowsTheFreshStatsAndTheLogShowsRemindersOnceNotificationsAreEnabled) {
    auto dir = FreshDir("stats");
    RunResult fresh = RunHeadless(dir / "a", "print data\nprint log\n");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_NE(
        fresh.out.find("\"playerData\":{\"damage\":3.0,\"health\":46.0,\"income\":4.0,\"healPerSecond\":1.0,"
                       "\"criticalChance\":1.0,"),
        std::string::npos);
    // A first launch makes the first request, which sets up the comeback reminder.
    EXPECT_NE(fresh.out.find("PSN >Set Notification: You have received a surprise gift."), std::string::npos);

    auto fixture = dir / "save.json";
    std::ofstream(fixture) << R"({"setting":{"requestedPn":true,"enablePn":true}})";
    // This run sets no `--now`, so the check stops right after "At " and leaves out the time,
    // which depends on the real clock. The index of 1 in the save shows that the reminder was
    // registered there as well as logged.
    RunResult enabled = RunHeadless(dir / "b", "print log\nprint save\n", {"--save", fixture.string()});
    ASSERT_EQ(enabled.status, 0) << enabled.err;
    EXPECT_NE(
        enabled.out.find("PSN >Set Notification: You have received a surprise gift. Claim it now! - At "),
        std::string::npos)
        << enabled.out;
    EXPECT_NE(enabled.out.find("\"androidPnIndexes\":{\"RemindComeback\":1}"), std::string::npos);
    std::filesystem::remove_all(dir);
}
