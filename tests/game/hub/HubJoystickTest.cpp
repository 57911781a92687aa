/*
 * Feeds raw pointer and key events into the engine's input and reads the resulting stick axes,
 * with the avatar's walk as the end-to-end check. Events are queued, so frames must be stepped
 * before the axes are read.
 */
#include "HubFixture.h"
#include "engine/input/Input.h"

namespace hubtest {
namespace {

class HubStick : public HubFixture {
protected:
    engine::Input& In() { return engine.GetSystem<engine::Input>(); }
};

TEST_F(HubStick, ADragInTheLowerScreenDeflectsTheStickAndReleasingCentresIt) {
    Start();
    In().QueuePointerDown(1, {300, 400});
    Seconds(1.0 / 60);
    In().QueuePointerMove(1, {360, 400});
    // The pointer has moved 60 units sideways for a deflection of 0.5, which puts full deflection
    // at 120. The later drag of 500 upwards would exceed 4 without the cap.
    Seconds(2.0 / 60);
    const glm::vec2 half = game::HubJoystick::Axes(engine);
    EXPECT_NEAR(half.x, 0.5f, 0.01f);
    EXPECT_NEAR(half.y, 0, 0.01f);
    In().QueuePointerMove(1, {300, 900});
    Seconds(1.0 / 60);
    EXPECT_NEAR(game::HubJoystick::Vertical(engine), 1, 0.01f) << "capped at a full deflection";
    In().QueuePointerUp(1, {300, 900});
    Seconds(1.0 / 60);
    EXPECT_EQ(game::HubJoystick::Axes(engine), glm::vec2(0));
}

TEST_F(HubStick, ADragFromTheUpperScreenLeavesTheStickAlone) {
    Start();
    In().QueuePointerDown(1, {300, 1700});
    Seconds(1.0 / 60);
    // A sideways drag of 100 would deflect the stick clearly if it had begun low enough on the
    // screen.
    In().QueuePointerMove(1, {400, 1700});
    Seconds(2.0 / 60);
    EXPECT_EQ(game::HubJoystick::Axes(engine), glm::vec2(0));
    In().QueuePointerUp(1, {400, 1700});
}

TEST_F(HubStick, TheKeysPushTheStickAndWalkTheAvatar) {
    Start();
    const glm::vec3 from = AvatarAt();
    In().QueueKey(engine::KeyCode::D, true);
    Seconds(0.5);
    EXPECT_NEAR(game::HubJoystick::Horizontal(engine), 1, 0.01f);
    In().QueueKey(engine::KeyCode::D, false);
    Seconds(1.0 / 60);
    EXPECT_GT(AvatarAt().x - from.x, 1.2f);
}

}  // namespace
}  // namespace hubtest
