/*
 * Drives a whole duel from the hub, from finding a match through tapping to claiming the reward,
 * then starts the game again on the same data directory to see that the result was stored. Saves
 * are taken from the printed output with `LastSave` and compared member by member through
 * `Member`. The second test covers the ways `taps` can fail: a bad count, and a moment when the
 * duel is not on screen.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
std::string Member(const std::string& save, const std::string& key) {
    const auto at = save.find("\"" + key + "\":");
    if (at == std::string::npos) return "<none>";
    const auto from = at + key.size() + 3;
    return save.substr(from, save.find_first_of(",}", from) - from);
}
// The last line of the output that holds a save.
std::string LastSave(const std::string& out) {
    // Searching backwards finds the newest save when several were printed, and skips other output
    // such as label texts. If no newline follows, the subtraction still leaves a huge count and
    // `substr` stops at the end.
    const auto at = out.rfind("{\"setting\"");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}
}  // namespace

TEST(RunnerDuel, FromTheHubATappedDuelSettlesAndItsRewardOutlivesARestart) {
    auto dir = FreshDir("duel");
    std::string script =
        "until scene Gameplay 30\nwait 1\ndebug tournament\nprint text FightNum\ntap BtnFindMatch\n"
        "wait 2.5\nprint text SearchingText\nuntil scene FightTourament 10\nuntil panel "
        "ScreenFightTouramentMain 5\n"
        "wait 4.3\n";
    // Fifteen taps in three bursts, with game time passing between them. The waits before and
    // after are tuned to the duel's own timing, so changing one can leave the taps outside the
    // fight.
    for (int i = 0; i < 3; ++i) script += "taps 5\nwait 0.3\n";
    script +=
        "until panel PopupFightWin 10\nprint text MoneyReward\nwait 2.6\ntap BtnClaim\nuntil scene Gameplay "
        "20\n"
        "print save\n";
    RunResult first = RunHeadless(dir, script, {"--save", Fixture("duel_hub.json")});
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    const auto lines = first.Lines();
    EXPECT_NE(first.out.find("3/3\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("READY\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("12\n"), std::string::npos) << "income 4 x 3 x the first win";
    const std::string saved = LastSave(first.out);
    EXPECT_EQ(Member(saved, "currentFight"), "1") << saved;
    EXPECT_EQ(Member(saved, "currentWinStreak"), "1");
    EXPECT_EQ(Member(saved, "rank"), "56870");
    EXPECT_EQ(Member(saved, "currentFightNumToday"), "2");
    EXPECT_EQ(Member(saved, "money"), "12.0");

    // Run without the fixture, because passing `--save` again would bring back the state from
    // before the duel.
    RunResult second = RunHeadless(dir, "until scene Gameplay 30\nprint save\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string kept = LastSave(second.out);
    for (const char* key : {"currentFight", "currentWinStreak", "hightestWinStreak", "rank", "money"})
        EXPECT_EQ(Member(kept, key), Member(saved, key)) << key;
    std::filesystem::remove_all(dir);
}

TEST(RunnerDuel, TapsNeedsACountAndTheDuelScreen) {
    auto dir = FreshDir("duel-taps");
    RunResult bad = RunHeadless(dir, "taps x\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("usage: taps N"), std::string::npos) << bad.err;
    RunResult away = RunHeadless(dir, "wait 1\ntaps 3\n");
    EXPECT_NE(away.status, 0);
    EXPECT_NE(away.err.find("cannot tap the duel's tap area"), std::string::npos) << away.err;
    std::filesystem::remove_all(dir);
}
