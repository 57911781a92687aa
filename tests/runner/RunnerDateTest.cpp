/*
 * Plays two hub features through scripts, a date that ends in a handshake and a leaderboard that
 * takes in tournament points, and checks what reaches the save. Each test writes a small JSON
 * fixture, runs the game on a data directory beside it and picks single members out of the printed
 * save with `Field`. A later run on the same directory without `--save` reads what the earlier one
 * stored.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {

// Returns the raw JSON text of the first member named `key`, cut at the next comma or closing
// brace: `"heartNum":1,` gives `1`. Strings keep their quotes, and a value that itself holds a
// comma or brace would be cut short.
std::string Field(const std::string& save, const std::string& key) {
    const std::string marker = "\"" + key + "\":";
    size_t at = save.find(marker);
    if (at == std::string::npos) return "(missing)";
    at += marker.size();
    return save.substr(at, save.find_first_of(",}", at) - at);
}

}  // namespace

TEST(RunnerDate, AHandshakeFromTheHubsGirlIsPaidAndKeptAfterARestart) {
    auto dir = FreshDir("date");
    auto fixture = dir / "fixture.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts. An income of 4.0 leads to the +40 shown on the date and the 40.0 saved as
    // money.
    std::ofstream(fixture) << R"({"user":{"firstRename":true,"totalLv":3},"playerData":{"income":4.0}})";
    RunResult date = RunHeadless(dir / "data",
                                 "until scene Gameplay 30\nwait 2\ndebug date\ntap BtnDate\n"
                                 "until panel ScreenDate 30\nprint text HandShakeRewardText\n"
                                 "tap BtnHandShake\nwait 5\nprint text TextProcess\n"
                                 "until scene Gameplay 20\nprint scene\n",
                                 {"--save", fixture.string()});
    ASSERT_EQ(date.status, 0) << date.err;
    EXPECT_EQ(date.Lines(), (std::vector<std::string>{"+40", "1/15", "Gameplay 2"}));

    // No `--save` here: the values must come from the data directory, which proves the first run
    // stored them.
    RunResult after = RunHeadless(dir / "data", "print save\n");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(Field(after.out, "heartNum"), "1");
    EXPECT_EQ(Field(after.out, "money"), "40.0");
    EXPECT_NE(Field(after.out, "lastDateNPC"), "\"0001-01-01T00:00:00\"");
    std::filesystem::remove_all(dir);
}

TEST(RunnerDate, TheLeaderboardOpenedTwiceCountsTheTournamentPointsOnce) {
    auto dir = FreshDir("leaderboard");
    auto fixture = dir / "fixture.json";
    std::ofstream(fixture) << R"({"user":{"firstRename":true,"totalLv":3}})";
    // Both openings pass the same 30 points. Counting them twice would show 60, so 30 in the
    // label, in `score` and in `leaderboardScoreCounted` shows that the second opening added
    // nothing.
    RunResult r = RunHeadless(dir / "data",
                              "until scene Gameplay 30\nwait 1\ndebug leaderboard 30\nwait 4\n"
                              "tap BtnContinue\ndebug leaderboard 30\nwait 4\nprint text PlayerRank/Score\n"
                              "print save\n",
                              {"--save", fixture.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "30");
    EXPECT_EQ(Field(lines[1], "score"), "30");
    EXPECT_EQ(Field(lines[1], "leaderboardScoreCounted"), "30");

    RunResult bad = RunHeadless(dir / "data", "until scene Gameplay 30\ndebug leaderboard lots\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("debug leaderboard POINTS"), std::string::npos) << bad.err;
    std::filesystem::remove_all(dir);
}
