/*
 * Both tests load the same hub save, tap a shortcut button and compare the first printed block of
 * panel names.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerShortcut, TheGirlShortcutPutsTheAvatarAtHerSoTheDateButtonShows) {
    auto dir = FreshDir("shortcut-date");
    // The until line is itself a check: if BtnDate stayed hidden for 5 seconds, the status would
    // not be 0.
    RunResult r = RunHeadless(
        dir, "until scene Gameplay 30\nwait 2\ntap BtnGoDate\nuntil shown BtnDate 5\nprint panels\n",
        {"--save", Fixture("hub_level3.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Block(r.out, 0), "PlayScreen\n");
    std::filesystem::remove_all(dir);
}

TEST(RunnerShortcut, AStationShortcutOpensItsPopup) {
    auto dir = FreshDir("shortcut-wheel");
    RunResult r =
        RunHeadless(dir, "until scene Gameplay 30\nwait 2\ntap BtnLuckyWheel\nwait 1\nprint panels\n",
                    {"--save", Fixture("hub_level3.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The popup is listed ahead of the play screen beneath it.
    EXPECT_EQ(Block(r.out, 0), "PopupLuckSpin\nPlayScreen\n");
    std::filesystem::remove_all(dir);
}
