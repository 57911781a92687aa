/*
 * Checks that a pet chosen in the save enters the stage with the avatar and lands hits, and that
 * the command reports `none` when there is no pet. The `print pet` line is sampled before and
 * after twenty seconds of play, and `Hits` turns its last field into a number.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
// Ends with a newline so that further commands can be appended directly.
const char* kToStage = "until scene Gameplay 30\nwait 1\ndebug gate\nuntil scene Wave1 30\n";
// The hits of a `print pet` line ("NAME STATE dmg D hits N").
long Hits(const std::string& line) {
    // Skips the six characters of " hits ", so "dmg 2 hits 4" gives 4. A line without the field
    // gives -1, which fails both the check for 0 and the one for more than 0.
    const auto at = line.find(" hits ");
    return at == std::string::npos ? -1 : std::stol(line.substr(at + 6));
}
}  // namespace

TEST(RunnerPet, AnOwnedPetFollowsTheAvatarIntoTheStageAndFightsBesideIt) {
    auto dir = FreshDir("pet-stage");
    RunResult r =
        RunHeadless(dir, std::string(kToStage) + "wait 1\nprint pet\nwait 20\nprint pet\nprint save\n",
                    {"--save", Fixture("pet_stage.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.Lines();
    ASSERT_GE(lines.size(), 3u) << r.out;
    // `rfind` with position 0 matches only at the start of the line, so the name must come first.
    EXPECT_EQ(lines[0].rfind("PetWolft(Clone) ", 0), 0u) << lines[0];
    EXPECT_EQ(Hits(lines[0]), 0);
    EXPECT_EQ(lines[1].rfind("PetWolft(Clone) ", 0), 0u) << lines[1];
    EXPECT_GT(Hits(lines[1]), 0) << "it bit the avatar's targets: " << lines[1];
    EXPECT_NE(lines[2].find(R"("petData":{"petUnlock":[5,7],"currentPetsIndex":7})"), std::string::npos)
        << lines[2];
    std::filesystem::remove_all(dir);
}

TEST(RunnerPet, WithoutAPetThereIsNoneAndTheCommandTakesNoArgument) {
    auto dir = FreshDir("pet-none");
    RunResult r = RunHeadless(dir, "print pet\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "none\n");
    r = RunHeadless(dir, "print pet now\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: print pet"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}
