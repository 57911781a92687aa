/*
 * Reads the play screen as a player would see it: label texts, the list of controls and the open
 * panels, in a new stage, in a later one and after a failed video request. Listings end with an
 * "end" line and are cut out with `Block`, while single labels print one line each. That is why
 * several checks look for "end" followed directly by the expected texts.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {

// The closing newline makes the control the last part of the path, so `BtnRename` does not match a
// child such as `BtnRename/Text`. The prefix ties it to a path directly under the play screen.
bool Lists(const std::string& block, const std::string& control) {
    return block.find("/PlayScreen(Clone)/" + control + "\n") != std::string::npos;
}

}  // namespace

TEST(RunnerHud, AFreshStageShowsTheCountersTheStageBarAndTheStartingStats) {
    auto dir = FreshDir("hud-fresh");
    RunResult r =
        RunHeadless(dir,
                    "until scene Wave1 30\nwait 1\nprint panels\nprint text MoneyText\n"
                    "print text GemText\nprint text CurrentStageText\nprint text WaveText\n"
                    "print text Health\nprint text Damage\nprint text CritChance\nprint text Recovery\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The output is compared whole, so the order of the prints in the script is part of the check:
    // panels, money, gems, stage, wave, then the four stats.
    EXPECT_EQ(r.out, "PlayScreen\nend\n0\n0\n1\nWAVE 1\n46\n3\n1.0%\n1/s\n");
    std::filesystem::remove_all(dir);
}

TEST(RunnerHud, AStageLaterOnListsItsHomeBoostAndBossButtonsAndCompactCounters) {
    auto dir = FreshDir("hud-later");
    RunResult r =
        RunHeadless(dir,
                    "until scene Gameplay 30\nwait 1\nprint ui\ndebug gate\nuntil scene Wave2 30\n"
                    "wait 5\nprint ui\nprint text MoneyText\nprint text GemText\n"
                    "print text CurrentStageText\ntap BtnHome\nuntil scene Gameplay 30\nprint data\n",
                    {"--save", Fixture("hud_stage.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The first listing is taken in the hub and the second after `debug gate` has led into Wave2.
    // Checking the same controls in both shows that the home button belongs to the stage and the
    // rename button to the hub.
    const std::string hub = Block(r.out, 0), stage = Block(r.out, 1);
    EXPECT_TRUE(Lists(hub, "BtnRename")) << hub;
    EXPECT_FALSE(Lists(hub, "HomeButton/BtnHome")) << hub;
    for (const char* control :
         {"HomeButton/BtnHome", "Bottom/BtnX2Speed", "Bottom/BtnX2Power", "Bottom/BtnBoss"})
        EXPECT_TRUE(Lists(stage, control)) << control << "\n" << stage;
    EXPECT_FALSE(Lists(stage, "BtnRename")) << stage;
    EXPECT_NE(r.out.find("end\n1.23M\n25\n2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"timeClickButtonHome\":1"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerHud, ARewardedRequestWithNoVideoOrNoNetworkTellsThePlayerInAToast) {
    struct Case {
        const char* sdk;
        const char* panels;
        const char* text;
    } cases[] = {
        {"sdk rewarded nofill", "PopupNotification\nPopupRevive\nPlayScreen\n",
         "No reward video available! Try again later.\n"},
        {"sdk network off", "PopupNoInternet\nPopupRevive\nPlayScreen\n",
         "Network connection failed. Please try again later.\n"},
    };
    // The `sdk` line comes first in the script so the failure is in place well before the tap on
    // `BtnRevive`. The revive popup must stay open under the toast, leaving the player able to try
    // again.
    for (auto& c : cases) {
        SCOPED_TRACE(c.sdk);
        auto dir = FreshDir("hud-toast");
        RunResult r = RunHeadless(dir,
                                  std::string(c.sdk) +
                                      "\nuntil scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\n"
                                      "wait 1.5\ndebug boss\nuntil panel PopupRevive 60\ntap BtnRevive\n"
                                      "print panels\nprint text TxtMessage\nwait 3.1\nprint panels\n",
                                  {"--save", Fixture("weak_avatar.json")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Block(r.out, 0), c.panels);
        EXPECT_NE(r.out.find(std::string("end\n") + c.text), std::string::npos) << r.out;
        // What follows the first "end" begins with the printed message text, so the part up to the
        // first newline is dropped before the panels are compared. The 3.1 second wait has to
        // outlast the toast.
        EXPECT_EQ(Block(r.out, 1).substr(Block(r.out, 1).find('\n') + 1), "PopupRevive\nPlayScreen\n")
            << "the toast has closed by itself";
        std::filesystem::remove_all(dir);
    }
}
