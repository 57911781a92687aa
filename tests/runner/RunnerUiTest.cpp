#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerUi, TapsAPanelsCloseButtonAndThePanelListFollows) {
    auto dir = FreshDir("ui");
    auto fixture = dir / "save.json";
    std::ofstream(fixture) << R"({"user":{"firstRename":true,"totalLv":4},"playerData":{"income":7.0}})";
    RunResult r =
        RunHeadless(dir / "data",
                    "until scene Gameplay 30\nwait 2\nbackground\nclock +6000\nforeground\n"
                    "until panel PopupOfflineReward 5\nprint panels\nprint text RewardTxt\nprint ui\n"
                    "tap PopupOfflineReward(Clone)/Window/BtnClose\nprint panels\ntap BtnClose\n",
                    {"--save", fixture.string(), "--now", "2026-12-29T10:00:00"});
    EXPECT_EQ(r.status, 3) << r.err;  // the last tap: the button is gone with its popup
    EXPECT_NE(r.err.find("line 12"), std::string::npos) << r.err;
    auto lines = r.Lines();
    ASSERT_GE(lines.size(), 9u) << r.out;
    EXPECT_EQ(lines[0], "PopupOfflineReward");
    EXPECT_EQ(lines[1], "PlayScreen");  // the hub's play screen under it
    EXPECT_EQ(lines[2], "end");
    EXPECT_EQ(lines[3], "100");  // 100 whole minutes at 7 / 7 coins a minute
    EXPECT_NE(r.out.find("PopupOfflineReward(Clone)/Window/BtnClose\n"), std::string::npos);
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(lines[lines.size() - 2], "PlayScreen");  // the popup has left the panel list
    EXPECT_EQ(lines[lines.size() - 3], "end");         // the ui listing ends before it
    std::filesystem::remove_all(dir);
}

TEST(RunnerUi, UntilPanelTimesOutAndUnknownTypesAreRejected) {
    auto dir = FreshDir("ui2");
    EXPECT_EQ(RunHeadless(dir, "until panel PopupSetting 0.2\n").status, 4);
    EXPECT_EQ(RunHeadless(dir, "until panel Nonsense\n").status, 2);
    EXPECT_EQ(RunHeadless(dir, "print text NoSuchLabel\n").status, 2);
    std::filesystem::remove_all(dir);
}
