/*
 * Plays whole runs of the game headless: a test passes a script of waits, taps and debug commands
 * together with an empty or prepared save, then reads the printed events, log, panels and save.
 * Printed output is split into blocks counted from 0 in the order of the print commands, so adding
 * a print to a script shifts the indices used below it. Each test works in a folder of its own and
 * removes it at the end.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
// Common start of a script: it goes from the first scene through the gate into a stage, and the
// until lines wait for the scenes instead of relying on fixed delays.
const char* kToStage = "until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\n";
}  // namespace

TEST(RunnerAvatar, AFreshSaveWinsTheFirstStageByItselfAndCountsTheKills) {
    auto dir = FreshDir("avatar-fresh");
    // The script only waits, with no taps or debug commands, so the win has to come from the
    // avatar acting alone.
    RunResult r = RunHeadless(dir, "wait 600\nprint events\nprint save\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Boss_Clear level=1"), std::string::npos) << r.out;
    const auto killed = r.out.find("\"enemyKilled\":");
    ASSERT_NE(killed, std::string::npos);
    // 14 is the length of the searched key with its quotes and colon, so the number starts right
    // there, and stoi stops at the first character that is not a digit.
    EXPECT_GT(std::stoi(r.out.substr(killed + 14)), 0);
    EXPECT_NE(r.out.find("\"totalLv\":2"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(RunnerAvatar, AWonSecondStagePullsTheAvatarIntoTheGateAndLoadsTheNext) {
    auto dir = FreshDir("avatar-pull");
    RunResult r = RunHeadless(
        dir, std::string(kToStage) + "print events\nprint log\nwait 120\nprint events\nprint log\n",
        {"--save", Fixture("second_stage.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Block(r.out, 0).find("Wave_Start level=2"), std::string::npos) << r.out;
    // Blocks 0 and 1 were printed on arrival in the stage; 2 and 3 come from the same commands
    // after the 120-second wait.
    const std::string events = Block(r.out, 2), log = Block(r.out, 3);
    const auto won = events.find("Boss_Clear level=2"), next = events.find("Wave_Start level=3");
    ASSERT_NE(won, std::string::npos) << events;
    ASSERT_NE(next, std::string::npos) << events;
    EXPECT_LT(won, next);
    // A missing Attract gives npos, which is never smaller, so this fails. A missing Change would
    // pass here but fails on the next line, where the search starts from it.
    EXPECT_LT(log.find("Attract"), log.find("Change")) << log;
    EXPECT_NE(log.find("Load Scene", log.find("Change")), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

TEST(RunnerAvatar, ABossFightDeathOffersTheReviveWhichASkippedAdKeepsAndAnEarnedOneGrants) {
    auto dir = FreshDir("avatar-revive");
    RunResult r = RunHeadless(dir,
                              std::string(kToStage) +
                                  "wait 1.5\ndebug boss\nuntil panel PopupRevive 60\nprint panels\n"
                                  "sdk rewarded skip\ntap BtnRevive\nwait 3\nprint panels\n"
                                  "sdk rewarded earn\ntap BtnRevive\nwait 2.5\nprint panels\n"
                                  "until panel PopupDie 60\nprint panels\nprint events\n",
                              {"--save", Fixture("weak_avatar.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Over the stage's play screen.
    EXPECT_EQ(Block(r.out, 0), "PopupRevive\nPlayScreen\n");
    EXPECT_EQ(Block(r.out, 1), "PopupRevive\nPlayScreen\n") << "a skipped ad keeps the offer";
    EXPECT_EQ(Block(r.out, 2), "PlayScreen\n") << "an earned ad revives and closes it";
    EXPECT_EQ(Block(r.out, 3), "PopupDie\nPlayScreen\n") << "the revived avatar falls again: no second offer";
    // One death led to the offer and one came after the revive. Skipping the ad must not add a
    // third.
    EXPECT_EQ(Count(Block(r.out, 4), "Die level=2"), 2u) << Block(r.out, 4);
    std::filesystem::remove_all(dir);
}
