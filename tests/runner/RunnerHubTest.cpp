/*
 * Exercises the hub's input: walking with the stick into a trigger that opens a popup, refusing
 * bad stick values, and typing a new name. Open panels are read with `Block`, which cuts out the
 * n-th listing up to its "end" line. The rename test starts the game twice on one directory to
 * show that the name is stored.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerHub, TheStickWalksTheAvatarOfALevelThreeSaveIntoTheMailbox) {
    auto dir = FreshDir("hub-stick");
    // The stick is pushed almost fully (the vector is about 0.996 long) for 2.2 seconds. Direction
    // and time fit the avatar's starting place in the fixture, so a change to either may miss the
    // mailbox.
    RunResult r = RunHeadless(dir,
                              "until scene Gameplay 30\nwait 1\nprint panels\n"
                              "stick -0.83 0.55 2.2\nprint panels\n",
                              {"--save", Fixture("hub_level3.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Block(r.out, 0), "PlayScreen\n");
    EXPECT_EQ(Block(r.out, 1), "PopupDailyReward\nPlayScreen\n") << r.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerHub, TheStickCommandRefusesValuesOutsideItsRange) {
    auto dir = FreshDir("hub-stick-bad");
    // In order: an axis above 1, a missing duration, a word in place of a number, and a negative
    // duration.
    for (const char* bad : {"stick 2 0 1", "stick 0 0", "stick a 0 1", "stick 0 0 -1"}) {
        RunResult r = RunHeadless(dir, std::string(bad) + "\n");
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_NE(r.err.find("usage: stick X Y SECONDS"), std::string::npos) << bad << ": " << r.err;
    }
    std::filesystem::remove_all(dir);
}

TEST(RunnerHub, ANameWithQuotesABackslashAndChineseTypedIntoTheRenamePopupSurvivesARestart) {
    auto dir = FreshDir("hub-rename");
    RunResult first = RunHeadless(dir,
                                  "until scene Gameplay 30\nwait 1\ntap BtnRename\nprint panels\n"
                                  "tap InputName\ntype \"Ké\\v\" 李\nframes 1\nsdk rewarded earn\n"
                                  "tap BtnRename\nwait 3\nprint panels\nquit\n",
                                  {"--save", Fixture("hub_level3.json")});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Block(first.out, 0), "PopupRename\nPlayScreen\n");
    EXPECT_EQ(Block(first.out, 1), "PlayScreen\n");
    RunResult again =
        RunHeadless(dir, "until scene Gameplay 30\nwait 1\nprint save\nprint text NameLabel/Text\n");
    ASSERT_EQ(again.status, 0) << again.err;
    // The typed text follows the name Rex. The raw string holds the JSON form, with quotes and
    // backslash escaped, while the label below must show the plain characters.
    EXPECT_NE(again.out.find(R"("name":"Rex\"Ké\\v\" 李")"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("Rex\"Ké\\v\" 李\n"), std::string::npos) << "the label shows it as typed";
    std::filesystem::remove_all(dir);
}
