/*
 * These tests play through tutorial steps and check them from two sides: the objects listed on
 * screen and the flags in the printed save. Progress made in one run is confirmed by a second run
 * on the same folder, and the boost steps are entered from fixtures through the hub gate. The last
 * test covers the until shown command that such scripts can wait with.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {

// Stops at the gate without waiting for a stage, because the callers go on to different ones.
constexpr const char* kToStage = "until scene Gameplay 30\nwait 1\ndebug gate\n";

}  // namespace

TEST(RunnerTutorial, TheFirstWonStageGrantsTheFirstPetForGood) {
    auto dir = FreshDir("tutorial-pet");
    // The long waits give the fight time to reach the boss and then the win; the save is printed
    // only after both.
    RunResult won = RunHeadless(dir,
                                "until scene Wave1 30\ndebug fighter 100000\nwait 45\ndebug boss\nwait 30\n"
                                "print save\n");
    ASSERT_EQ(won.status, 0) << won.err;
    EXPECT_NE(won.out.find("\"totalLv\":2,"), std::string::npos) << won.out;
    EXPECT_NE(won.out.find("\"petUnlock\":[0],\"currentPetsIndex\":0"), std::string::npos) << won.out;

    // Started without --save, so the pet must be read back from the data folder.
    RunResult again = RunHeadless(dir, "print save\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("\"petUnlock\":[0],"), std::string::npos) << again.out;
    std::filesystem::remove_all(dir);
}

// During a boost step only the lifted boost button takes presses; its press ends the step.
TEST(RunnerTutorial, TapsOnTheLiftedBoostButtonsPassTheSpeedAndPowerSteps) {
    struct Case {
        const char* fixture;
        const char* stage;
        const char* button;
        const char* flag;
    } cases[] = {{"speed_tutorial.json", "Wave1", "BtnX2Speed", "\"x2Speed\":true"},
                 {"power_tutorial.json", "Wave2", "BtnX2Power", "\"x2Power\":true"}};
    for (auto& c : cases) {
        // Adds the fixture's name to any failure below, as both rows share the same checks.
        SCOPED_TRACE(c.fixture);
        auto dir = FreshDir("tutorial-boost");
        // The screen is listed on both sides of the tap, so the two listings can be compared.
        RunResult r = RunHeadless(dir,
                                  std::string(kToStage) + "until scene " + c.stage +
                                      " 30\nwait 3.5\nprint ui\ntap " + c.button + "\nprint ui\nprint save\n",
                                  {"--save", Fixture(c.fixture)});
        ASSERT_EQ(r.status, 0) << r.err;
        // The first end line closes the listing made during the step; the second listing and the
        // save follow it.
        const size_t during = r.out.find("end\n");
        ASSERT_NE(during, std::string::npos) << r.out;
        const std::string step = r.out.substr(0, during), after = r.out.substr(during);
        // The line break after the name demands a path that ends at the button, not one of its
        // children.
        EXPECT_NE(step.find("Tutorial/" + std::string(c.button) + "\n"), std::string::npos) << step;
        EXPECT_EQ(step.find("HomeButton/BtnHome"), std::string::npos) << "covered during the step\n" << step;
        // The home button is listed again, which shows that the tap ended the step.
        EXPECT_NE(after.find("HomeButton/BtnHome"), std::string::npos) << after;
        EXPECT_NE(r.out.find(c.flag), std::string::npos) << r.out;
        std::filesystem::remove_all(dir);
    }
}

TEST(RunnerTutorial, UntilShownWaitsForAnObjectOnScreenAndFailsPastItsTime) {
    auto dir = FreshDir("tutorial-until");
    RunResult ok = RunHeadless(dir, "until shown Infor 30\nprint scene\n");
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(ok.out, "Wave1 5\n") << "the stage stats show once the first stage is laid out";
    // Half a second is too short for this object to appear at the start, so the wait runs out.
    RunResult late = RunHeadless(dir, "until shown UnlockPet 0.5\n");
    EXPECT_NE(late.status, 0);
    EXPECT_NE(late.err.find("object UnlockPet was not shown within 0.5 seconds"), std::string::npos)
        << late.err;
    // Without a name the command is answered with its usage text.
    RunResult bad = RunHeadless(dir, "until shown\n");
    EXPECT_NE(bad.err.find("usage: until shown NAME [SECONDS]"), std::string::npos) << bad.err;
    std::filesystem::remove_all(dir);
}
