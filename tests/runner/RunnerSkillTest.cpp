/*
 * The tests enter Wave1 through a shared script prefix and read the effects of skills and upgrades
 * from printed events, labels and saves. The skill comparison relies on two runs that differ in
 * their casts alone: same fixture, same waiting time, and an emptied data folder in between.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
// Ends with a short wait in Wave1, so later commands act on a stage that is already running.
const char* kToStage = "until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\nwait 1.5\n";
int Killed(const std::string& out) {
    // The last match is taken, so the newest printed count wins. The 14 skips the key with its
    // quotes and colon, and stoi stops at the first character after the digits. A missing key
    // gives -1.
    const auto at = out.rfind("\"enemyKilled\":");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 14));
}
// Twelve seconds in the stage, casting the given slots in turn or only waiting.
std::string Fight(bool cast) {
    std::string script = kToStage;
    // Two rounds of three slots at 2 seconds each make the 12 seconds. The wait is the same with
    // and without casting, which keeps the kill counts comparable.
    for (int round = 0; round < 2; ++round)
        for (const char* slot : {"1", "2", "4"})
            script += cast ? std::string("skill ") + slot + "\nwait 2\n" : "wait 2\n";
    return script + "print events\nprint data\n";
}
}  // namespace

TEST(RunnerSkill, ScriptedCastsAreLoggedAndKillFasterThanTheSwordAlone) {
    auto dir = FreshDir("skill-cast");
    RunResult withSkills = RunHeadless(dir, Fight(true), {"--save", Fixture("skilled_avatar.json")});
    ASSERT_EQ(withSkills.status, 0) << withSkills.err;
    EXPECT_NE(withSkills.out.find("Use_Skill id=2"), std::string::npos) << withSkills.out;
    EXPECT_NE(withSkills.out.find("Use_Skill id=5"), std::string::npos);
    // The folder goes before the second run, so that run cannot pick up progress from the first.
    std::filesystem::remove_all(dir);

    RunResult swordOnly = RunHeadless(dir, Fight(false), {"--save", Fixture("skilled_avatar.json")});
    ASSERT_EQ(swordOnly.status, 0) << swordOnly.err;
    EXPECT_EQ(swordOnly.out.find("Use_Skill"), std::string::npos);
    EXPECT_GT(Killed(withSkills.out), Killed(swordOnly.out)) << withSkills.out << swordOnly.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerSkill, TheSlotMustBeZeroToFour) {
    auto dir = FreshDir("skill-slot");
    RunResult r = RunHeadless(dir, "skill 5\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("skill slot must be 0 to 4"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

TEST(RunnerSkill, ThePowerButtonBuysALevelAndRewritesTheStats) {
    auto dir = FreshDir("power-button");
    // The prefix is wrapped in std::string because a char pointer and a literal cannot be joined
    // with +.
    const std::string script = std::string(kToStage) +
                               "print text Level\nprint text Price\ntap GymLevel\nwait 0.5\n"
                               "print text Level\nprint text Price\nprint save\n";
    RunResult r = RunHeadless(dir, script, {"--save", Fixture("coins_stage.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each print in the script yields one line, so the reads below must keep the script's order:
    // level and price, the same again after the tap, then the save.
    std::istringstream lines(r.out);
    std::string before, priceBefore, after, priceAfter, save;
    std::getline(lines, before);
    std::getline(lines, priceBefore);
    std::getline(lines, after);
    std::getline(lines, priceAfter);
    std::getline(lines, save);
    EXPECT_EQ(before, "LV0");
    EXPECT_EQ(after, "LV1");
    EXPECT_NE(priceAfter, priceBefore);
    // Level 1 of the shipped curves, paid from the 5000 coins the fixture starts with.
    EXPECT_NE(save.find("\"damage\":5.0,\"health\":48.0,\"income\":6.0"), std::string::npos) << save;
    // The expected balance comes from the price shown before the tap, so a price of 10 would
    // require 4990.0 in the save.
    EXPECT_NE(save.find("\"money\":" + std::to_string(5000 - std::stoi(priceBefore)) + ".0"),
              std::string::npos)
        << save;
    std::filesystem::remove_all(dir);
}
