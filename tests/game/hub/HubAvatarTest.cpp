/*
 * Drives the hub avatar by stick, event and direct call, then checks its position, heading,
 * animation blend, labels and emoji effects. Each test first calls Start, which boots the saved
 * run and fills gm and evm; the avatar is looked up afresh through Avatar(). Input takes effect
 * only when frames are stepped, so checks come after Seconds or Stick.
 */
#include "HubFixture.h"
#include "engine/anim/Animator.h"

namespace hubtest {
namespace {

class HubAvatar : public HubFixture {};

TEST_F(HubAvatar, AnyDeflectionWalksAtFullSpeedAndTheHeadingTurnsSmoothly) {
    Start();
    for (glm::vec2 stick : {glm::vec2(1, 0), glm::vec2(0.05f, 0)}) {
        const glm::vec3 from = AvatarAt();
        game::HubJoystick::Hold(engine, stick);
        Seconds(1.0 / 60);
        const float firstYaw = Yaw();
        // One frame has already run, so these 59 complete 60 frames, one second, and the distance
        // moved equals the speed in units per second.
        Seconds(1 - 1.0 / 60);
        game::HubJoystick::Release(engine);
        const glm::vec3 moved = AvatarAt() - from;
        EXPECT_NEAR(moved.x, game::PlayerController::kMoveSpeed, 0.15f) << "stick " << stick.x;
        EXPECT_NEAR(moved.z, 0, 0.2f);
        EXPECT_NEAR(Yaw(), 90, 1) << "turned to the right";
        // The bounds on the first frame's yaw fit a turn that begins near heading 0. The second
        // pass begins facing left, so it is left out.
        if (stick.x == 1) EXPECT_GT(firstYaw, 1) << "turning starts at once";
        if (stick.x == 1) EXPECT_LT(firstYaw, 45) << "but eases, never snaps";
        // Walking left for a second undoes the move and turns the avatar away, so the weaker stick
        // must turn it right again.
        game::HubJoystick::Hold(engine, {-1, 0});
        Seconds(1);
        game::HubJoystick::Release(engine);
    }
}

TEST_F(HubAvatar, ReleasingStopsAtOnceWhileTheBlendEasesDownToZero) {
    Start();
    Stick({0, 1}, 0.6);
    // Stick releases after its last frame, so one more frame is needed before the avatar can react
    // to the centred stick.
    Seconds(1.0 / 60);
    game::PlayerController* pc = Avatar();
    EXPECT_EQ(pc->CurrentSpeed(), 0);
    EXPECT_GT(pc->AnimationBlend(), 0.5f);
    const glm::vec3 at = AvatarAt();
    Seconds(1);
    EXPECT_LT(glm::distance(AvatarAt(), at), 1e-3f);
    EXPECT_EQ(pc->AnimationBlend(), 0) << "snapped below 0.01";
    EXPECT_NEAR(Yaw(), 0, 1) << "the heading stays where it was";
}

TEST_F(HubAvatar, AFrozenAvatarStaysPutWithItsSpeedHeldAtZero) {
    Start();
    gm->playerCanMove = false;
    const glm::vec3 at = AvatarAt();
    Stick({1, 1}, 0.5);
    EXPECT_LT(glm::distance(AvatarAt(), at), 1e-3f);
    EXPECT_EQ(Avatar()->GetComponent<engine::Animator>()->GetFloat("Speed"), 0);
}

TEST_F(HubAvatar, TheLabelsShowTheLevelAndTheNameAndFollowARename) {
    Start();
    game::PlayerController* pc = Avatar();
    ASSERT_TRUE(pc->nameText && pc->levelText);
    EXPECT_EQ(pc->nameText->text, "Rex");
    EXPECT_EQ(pc->levelText->text, "LEVEL " + std::to_string(gm->data.weapon.currentLevel));
    gm->data.user.name = "<b>Kim</b>";
    // The name is changed directly in the save data; the event is what tells the label to read it
    // again.
    evm->OnChangeName.Dispatch();
    EXPECT_EQ(pc->nameText->text, "<b>Kim</b>");
    EXPECT_FALSE(pc->nameText->richText) << "a name is never read as markup";
    pc->SetActiveNameText(false);
    EXPECT_FALSE(pc->nameText->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(pc->levelText->GetGameObject().ActiveInHierarchy());
}

TEST_F(HubAvatar, AnEmojiButtonReplaysItsEffectAndOutOfRangeIndicesAreIgnored) {
    Start();
    game::PlayerController* pc = Avatar();
    ASSERT_GE(pc->listEmojies.size(), 2u);
    // The event counts emojis from 1, so 2 plays listEmojies[1]. That makes 0 out of range as well
    // as 99.
    evm->OnShowEmojiIcon.Dispatch(2);
    EXPECT_TRUE(pc->listEmojies[1]->IsPlaying());
    EXPECT_FALSE(pc->listEmojies[0]->IsPlaying());
    evm->OnShowEmojiIcon.Dispatch(0);
    evm->OnShowEmojiIcon.Dispatch(99);
}

TEST_F(HubAvatar, TheWallsKeepTheAvatarInTheRoom) {
    Start();
    Stick({0, -1}, 8);
    EXPECT_GT(AvatarAt().z, -content::HubScene::kRoomHalf);
}

}  // namespace
}  // namespace hubtest
