/*
 * Plays a stage's two timed boosts, double power and faster game speed, from a booted save through
 * the button press to their end. The level and flags in the JSON save decide whether a tutorial
 * step stops time first and whether the press counts as the free first one. The tests then tap
 * through the UI, step time by hand and compare the game manager, the button and the stored save.
 * Rewarded boosts run against a mediation sandbox whose recorded calls are counted.
 */
#include "TutorialFixture.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "sdk/mediation/MediationSandbox.h"

namespace hudtest {
namespace {

class Boosts : public TutorialFixture {};

// The speed flag has to be set here: at level 4 without it the speed step comes up instead of the
// power step.
constexpr const char* kFourthStage =
    R"({"user":{"firstRename":true,"totalLv":4},"tutorialData":{"x2Speed":true}})";
constexpr const char* kSecondStage = R"({"user":{"firstRename":true,"totalLv":2}})";

TEST_F(Boosts, TheFirstPowerBoostDoublesForNinetySecondsAndEndsOnTheTickPastThem) {
    StartInStage(kFourthStage);
    // RunUntil gives the seconds it waited, so a result of at least 0 means the condition came
    // true within the limit.
    ASSERT_GE(RunUntil([&] { return TimeScale() == 0; }, 3), 0) << "the power step";
    ASSERT_EQ(ui.Tap("BtnX2Power"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->GetPowerMul(), 2);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(Power()->Running());
    EXPECT_EQ(Text("BtnX2PowerTimeLeft"), "01:30");
    EXPECT_TRUE(Logged("TutorialBuffDamage"));
    EXPECT_TRUE(Stored()->tutorialData.x2Power);
    EXPECT_FALSE(Power()->adsIcon->ActiveSelf());
    // The end is derived from the press time kept in the save, not from a counter, so both must
    // agree: press plus 90 seconds for the first power boost.
    const engine::DateTime stamp = gm->data.user.lastX2Power;
    EXPECT_EQ(Power()->EndsAt(), stamp.AddSeconds(90));

    Seconds(30);
    gm->SetPowerMul(1);  // something else reset it mid-boost
    // Slightly more than a second, so that one of the boost's once-a-second ticks is sure to fall
    // inside the wait.
    Seconds(1.05);
    EXPECT_EQ(gm->GetPowerMul(), 2) << "the next tick puts it back";

    // About 31 seconds are gone by now, so a limit of 70 reaches well past the end of the boost.
    ASSERT_GE(RunUntil([&] { return gm->GetPowerMul() == 1; }, 70), 0);
    // The two boosts differ on the tick with 0 left: power still runs through it and ends at 91,
    // while speed ends on it at 60.
    EXPECT_EQ(WholeSecondsSince(stamp), 91) << "it runs through the tick with 0 left";
    EXPECT_FALSE(Power()->Running());
    EXPECT_TRUE(Power()->adsIcon->ActiveSelf());
    EXPECT_TRUE(Power()->button->interactable);
    // With the first-use mark cleared, the label goes from the 90 seconds of the first boost to
    // the configured two minutes.
    EXPECT_FALSE(Stored()->user.firstX2Power);
    EXPECT_EQ(Text("BtnX2PowerTimeLeft"), "02:00") << "idle: the configured duration";
}

TEST_F(Boosts, TheFirstSpeedBoostRunsAtOneAndAHalfAndEndsAtSixtySeconds) {
    StartInStage(kSecondStage);
    // The waits of 2.4 and then 0.2 seconds bracket the step's start at 2.5, so a step that comes
    // early or late fails.
    Seconds(2.4);
    EXPECT_EQ(TimeScale(), 1);
    Seconds(0.2);
    EXPECT_EQ(TimeScale(), 0) << "the speed step, 2.5 real seconds into the stage";
    EXPECT_EQ(ParentName("BtnX2Speed"), "X2SpeedTutorial");
    EXPECT_TRUE(Shown("X2SpeedHand"));
    ASSERT_EQ(ui.Tap("BtnX2Speed"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(TimeScale(), 1);
    // The boost shows in the game speed while TimeScale() reads 1; the time scale only tells
    // whether the step still holds the game.
    EXPECT_FLOAT_EQ(gm->GetGameSpeed(), 1.5f);
    EXPECT_FALSE(Shown("X2SpeedTutorial"));
    // The step moved the button under its cover, so the press has to return it to its usual parent
    // as well as hide the cover.
    EXPECT_EQ(ParentName("BtnX2Speed"), "Bottom");
    EXPECT_TRUE(Logged("TutorialBuffSpeed"));
    EXPECT_TRUE(Stored()->tutorialData.x2Speed);
    const engine::DateTime stamp = gm->data.user.lastX2Speed;

    Seconds(20);
    gm->SetGameSpeed(1);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(gm->GetGameSpeed(), 1.5f);
    ASSERT_GE(RunUntil([&] { return gm->GetGameSpeed() == 1.0f; }, 45), 0);
    EXPECT_EQ(WholeSecondsSince(stamp), 60) << "the speed boost ends with 0 left";
    EXPECT_FALSE(Stored()->user.firstX2Speed);
}

TEST_F(Boosts, WithAdsOffAPressBoostsAtOnceWithoutAnAdRequest) {
    // Clearing firstX2Speed makes this an ordinary press rather than the free first one, and the
    // set tutorial flag keeps the step from stopping time.
    StartInStage(
        R"({"user":{"firstRename":true,"totalLv":2,"firstX2Speed":false},"tutorialData":{"x2Speed":true}})");
    game::RemoteConfigManager::Existing()->shouldShowAds = false;
    auto& sandbox = sdk::MediationSandbox::Of(engine);
    Seconds(3);
    // Taken just before the tap, so that requests made while the stage was starting do not count
    // against the press.
    const size_t asked = sandbox.Calls().CountOf("mediation", "ShowRewardedVideo");
    ASSERT_EQ(ui.Tap("BtnX2Speed"), engine::UiQueryStatus::Ok);
    EXPECT_FLOAT_EQ(gm->GetGameSpeed(), 1.5f);
    EXPECT_TRUE(Speed()->Running());
    Seconds(1);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "ShowRewardedVideo"), asked);
    EXPECT_EQ(Speed()->EndsAt(), gm->data.user.lastX2Speed.AddSeconds(120)) << "the configured two minutes";
}

TEST_F(Boosts, ARewardedBoostIsHeldByTheButtonAcrossAStageReload) {
    StartInStage(
        R"({"user":{"firstRename":true,"totalLv":2,"firstX2Speed":false},"tutorialData":{"x2Speed":true}})");
    auto& sandbox = sdk::MediationSandbox::Of(engine);
    Seconds(3);  // the first ads are loaded
    ASSERT_EQ(ui.Tap("BtnX2Speed"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "ShowRewardedVideo"), 1u);
    // Waits up to 60 seconds for the ad to finish by itself; the close that follows is called
    // whether or not it did.
    RunUntil([&] { return !sandbox.IsShowingFullscreen(); }, 60);
    sandbox.CloseFullscreen();
    ASSERT_GE(RunUntil([&] { return Speed()->Running(); }, 5), 0) << "the reward starts it";
    // Read before the screen is shown again, so an equal value afterwards proves that the reload
    // neither restarted nor lengthened the boost.
    const engine::DateTime ends = Speed()->EndsAt();
    game::PlayScreen::Show();  // a scene load shows the screen again
    Seconds(1.05);
    EXPECT_TRUE(Speed()->Running());
    EXPECT_EQ(Speed()->EndsAt(), ends);
    EXPECT_TRUE(Shown("BtnX2SpeedRunning"));
    EXPECT_FALSE(Speed()->button->interactable) << "no second purchase while it runs";
}

// One save paired with the tutorial step it must lead to; a null name means that no step may come.
struct StepCase {
    const char* save;
    const char* lifted;  // the button lifted over its cover, or none
};

class BoostSteps : public TutorialFixture, public ::testing::WithParamInterface<StepCase> {};

// The step comes at its stage or any later one while its flag is unset: a stage won while another
// step showed must not leave the button locked for good.
TEST_P(BoostSteps, ComeFromTheirStageOnWhileTheirFlagIsUnset) {
    StartInStage(GetParam().save);
    // Just past the 2.5 seconds at which a step appears, so a step that is due is already showing.
    Seconds(2.6);
    if (!GetParam().lifted) {
        EXPECT_EQ(TimeScale(), 1);
        return;
    }
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(ParentName(GetParam().lifted),
              std::string(GetParam().lifted) == "BtnX2Speed" ? "X2SpeedTutorial" : "X2PowerTutorial");
    EXPECT_EQ(ui.Tap(GetParam().lifted), engine::UiQueryStatus::Ok);
    EXPECT_EQ(TimeScale(), 1);
}

// Level 3 without the speed flag still gets the speed step, and level 5 still gets the power step,
// though both are past the stage where those steps begin. At level 4 with neither flag set the
// speed step wins. With the flags set, or at level 2 where power is not yet offered, time keeps
// running.
INSTANTIATE_TEST_SUITE_P(
    Stages, BoostSteps,
    ::testing::Values(
        StepCase{R"({"user":{"firstRename":true,"totalLv":2},"tutorialData":{"x2Speed":true}})", nullptr},
        StepCase{R"({"user":{"firstRename":true,"totalLv":3}})", "BtnX2Speed"},
        StepCase{R"({"user":{"firstRename":true,"totalLv":5},"tutorialData":{"x2Speed":true}})",
                 "BtnX2Power"},
        StepCase{R"({"user":{"firstRename":true,"totalLv":4}})", "BtnX2Speed"},
        StepCase{
            R"({"user":{"firstRename":true,"totalLv":6},"tutorialData":{"x2Speed":true,"x2Power":true}})",
            nullptr}));

}  // namespace
}  // namespace hudtest
