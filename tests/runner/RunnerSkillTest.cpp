#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
std::string Fixture(const std::string& name) {
    return (std::filesystem::path(REHEARSAL_TEST_DIR) / "runner" / "fixtures" / name).string();
}
const char* kToStage = "until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\nwait 1.5\n";
int Killed(const std::string& out) {
    const auto at = out.rfind("\"enemyKilled\":");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 14));
}
// Twelve seconds in the stage, casting the given slots in turn or only waiting.
std::string Fight(bool cast) {
    std::string script = kToStage;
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
