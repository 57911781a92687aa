// The stage avatar's casts: the cast index and its analytics, the slot of an effect event, the dash
// and the jump-slam, and the casts the gate and a win refuse.
#include <gtest/gtest.h>

#include "content/config/StageConfig.h"
#include "content/scenes/FighterTemplates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/avatar/AvatarFixture.h"
#include "game/combat/Earthquake.h"
#include "game/combat/Enemy.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/PlayerSkill.h"

namespace avatartest {

namespace {

// Slot 2 stands at level 3 and slot 4 at level 2, and the index and effect tests below count on
// both. The health of 1e9 keeps enemy hits from ending the avatar's life in the middle of a test.
const char* kSkills = R"({"user":{"firstRename":true,"totalLv":2,"money":5000},
                         "playerData":{"damage":100.0,"health":1e9},
                         "skillData":{"skillUnlock":5,"currentLv":[1,1,3,1,2]},
                         "tutorialData":{"x2Speed":true,"autoSkill":true}})";

// Listener for OnEndUseSkill that counts the dispatches. It is a component because the event is
// given a component together with the method to call on it.
struct EndCount : engine::Component {
    int ends = 0;
    void End() { ++ends; }
};

}  // namespace

class SkillCast : public AvatarFixture {
protected:
    void SetUp() override {
        Boot(kSkills, "Gameplay");
        ToStage();
        // Set again once the stage is up, so the tests start from these levels whatever happened
        // on the way there.
        gm->data.skillData.currentLv = {1, 1, 3, 1, 2};
    }
    void TearDown() override {
        // The dash and jump-slam tests raise the speed to 1.5. The pointer is checked because
        // GoogleTest runs TearDown even after a SetUp that failed.
        if (gm) gm->SetGameSpeed(1);
    }
    game::PlayerSkill* Caster() { return Avatar()->GetComponent<game::PlayerSkill>(); }
    // Goes through the event rather than calling PlayerSkill directly, so the tests cover the
    // listener as well as the cast itself.
    void Cast(int slot) { game::EventGlobalManager::Instance()->OnUseSkill.Dispatch(slot); }
    // A standing enemy `distance` ahead of the avatar, made its only target.
    game::Enemy* TargetAhead(float distance) {
        game::Player* p = Avatar();
        const auto& stage = content::StageConfig::Shipped(engine);
        auto* e = engine.Instantiate(content::FighterTemplates::Enemy(stage.enemies.front()))
                      ->GetComponent<game::Enemy>();
        e->health->SetHealth(1e9);
        e->SetEnabled(false);  // stands where it is put
        e->GetTransform().SetPosition(p->GetTransform().GetPosition() + glm::vec3(distance, 0, 0));
        p->currentWave = nullptr;
        p->target = engine::Ref<game::CharacterBase>(e);
        return e;
    }
    // Height is part of this distance, so it equals the ground covered only when the avatar is
    // back at its starting height.
    float Moved(const glm::vec3& from) { return glm::distance(Avatar()->GetTransform().GetPosition(), from); }
};

// Slot 2 at level 3 gives index 12, which fits slot + 5 * (level - 1) = 2 + 5 * 2. The analytics
// event carries the index counted from one, hence 13.
TEST_F(SkillCast, ASlotThreeLevelsUpCastsItsIndexAndCountsTheUse) {
    game::Player* p = Avatar();
    auto* counter = engine.CreateGameObject("count")->AddComponent<EndCount>();
    game::EventGlobalManager::Instance()->OnEndUseSkill.Add(counter, &EndCount::End);
    const int used = gm->data.user.skillUsed;
    Cast(2);
    EXPECT_EQ(p->animator->GetInteger("SkillIndex"), 12);
    EXPECT_EQ(p->animator->GetInteger("AttackIndex"), -1);
    EXPECT_EQ(gm->data.user.skillUsed, used + 1);
    EXPECT_TRUE(game::PlayerSkill::UsingSkill());
    EXPECT_FALSE(p->navMeshAgent->IsEnabled());
    auto events = Events();
    EXPECT_TRUE(Has(events, "Use_Skill")) << ::testing::PrintToString(events);
    // Accepts the number either quoted or after an equals sign, so the check does not depend on
    // which way the event's parameters are printed.
    EXPECT_TRUE(Has(events, "\"13\"") || Has(events, "=13")) << ::testing::PrintToString(events);
    // Called by hand, so the end of the cast does not have to wait for the animation to reach it.
    Caster()->OnEndSkill();
    EXPECT_EQ(counter->ends, 1);
    EXPECT_FALSE(game::PlayerSkill::UsingSkill());
    EXPECT_EQ(p->animator->GetInteger("SkillIndex"), -1);
}

TEST_F(SkillCast, EffectEventsOfTheSameRemainderSpawnTheSameSlot) {
    // The slot is (event - 1) % 5: event 6 gives 5 % 5 = 0 and event 10 gives 9 % 5 = 4.
    const int cases[][2] = {{1, 0}, {6, 0}, {5, 4}, {10, 4}, {3, 2}};
    for (auto& c : cases) EXPECT_EQ(game::PlayerSkill::SlotOfEvent(c[0]), c[1]) << c[0];
    // Events 5 and 10 both lead to slot 4, so two calls must leave two showers.
    Caster()->OnBeginEffect(5);
    Caster()->OnBeginEffect(10);
    EXPECT_EQ(engine.FindObjectsOfType<game::MeteorSpawn>().size(), 2u) << "slot 4 is at its second level";
}

TEST_F(SkillCast, TheDashStartsAtOnceWhenCloseAndAfterAPauseWhenFarAndStopsAUnitShort) {
    gm->SetGameSpeed(1.5f);
    struct Row {
        float distance, startsAfter;
    };
    // The far row waits 0.4 s of game time, which at speed 1.5 is about 0.267 s of stepped time.
    // The near row has no such wait.
    for (const Row r : {Row{1.5f, 0.0f}, Row{10.0f, 0.4f / 1.5f}}) {
        Seconds(1.5f);  // the last cast is over
        game::Enemy* target = TargetAhead(r.distance);
        const glm::vec3 from = Avatar()->GetTransform().GetPosition();
        Cast(0);
        // Ends 0.03 s before the expected start: at 0.12 s for the near row and about 0.387 s for
        // the far one. The avatar must still be standing there.
        Seconds(0.15f + r.startsAfter - 0.03f);
        EXPECT_LT(Moved(from), 0.05f) << r.distance;
        // Makes up the 0.03 s held back, then adds 0.05 s of travel shortened by the speed and
        // 0.04 s of slack.
        Seconds(0.03f + 0.05f / 1.5f + 0.04f);
        const glm::vec3 at = Avatar()->GetTransform().GetPosition();
        const glm::vec3 aim = target->GetTransform().GetPosition();
        // Compares x and z alone, so a difference in height between the two origins does not count
        // towards the one unit.
        EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(aim.x, aim.z)), 1, 1e-3f) << r.distance;
    }
}

TEST_F(SkillCast, TheJumpSlamPeaksTwoThirdsOfTheWayUpAndLandsAUnitShort) {
    // The second level of slot 0 is the jump-slam; at the first level the same slot is the dash.
    gm->data.skillData.currentLv[0] = 2;
    gm->SetGameSpeed(1.5f);
    TargetAhead(9);
    const glm::vec3 from = Avatar()->GetTransform().GetPosition();
    Cast(0);
    glm::vec3 apex = from;
    // The height is sampled once a frame, so the tight tolerance on the apex needs a frame that
    // falls on the peak itself.
    for (int i = 0; i < 30; ++i) {  // half a second, frame by frame
        engine.Step(kFrame);
        const glm::vec3 at = Avatar()->GetTransform().GetPosition();
        if (at.y > apex.y) apex = at;
    }
    // 6 is two thirds of the 9 units to the target, not of the 8 units travelled. The landing is
    // at 9 - 1 = 8.
    EXPECT_NEAR(apex.x - from.x, 6, 1e-3f);
    EXPECT_NEAR(apex.y - from.y, 8, 1e-3f);
    EXPECT_NEAR(Moved(from), 8, 0.05f);
    EXPECT_EQ(engine.FindObjectsOfType<game::Earthquake>().size(), 1u) << "the slam lands with its effect";
}

TEST_F(SkillCast, TheDashLeavesOtherTweensOfTheAvatarRunning) {
    TargetAhead(4);
    // Runs for 5 s, far beyond the 0.8 s stepped below, so it can be inactive at the check only if
    // the dash ended it.
    engine::Tween pull = engine::Tween::Scale(Avatar()->GetTransform(), 0.5f, 5.0f).SetUnscaled();
    Cast(0);
    Seconds(0.8f);
    EXPECT_TRUE(pull.IsActive());
}

TEST_F(SkillCast, NoCastWhileTheStageIsWon) {
    game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch();
    Events();
    // Read after the win, so a change in the count could come only from the cast that follows.
    const int used = gm->data.user.skillUsed;
    Cast(1);
    EXPECT_EQ(gm->data.user.skillUsed, used);
    EXPECT_FALSE(Has(Events(), "Use_Skill"));
    EXPECT_EQ(Avatar()->animator->GetInteger("SkillIndex"), -1);
}

class SkillCastAtTheGate : public AvatarFixture {};

// Loads the level's scene directly instead of calling ToStage, to catch the avatar while it is
// still held at the gate.
TEST_F(SkillCastAtTheGate, NoCastWhileTheAvatarEmerges) {
    Boot(kSkills, "Gameplay");
    const auto index = static_cast<game::SceneIndex>(gm->GetCurrentLevel());
    game::LoadingManager::Instance()->LoadScene(index, [] { game::PlayScreen::Show(); });
    ASSERT_TRUE(
        RunUntil([&] { return SceneIs(engine.SceneNameOf(static_cast<int>(index))) && Avatar(); }, 30));
    // Without this check the refusal below could pass for some other reason than the hold.
    ASSERT_EQ(Avatar()->Hold(), game::PlayerHold::Emerging);
    const int used = gm->data.user.skillUsed;
    game::EventGlobalManager::Instance()->OnUseSkill.Dispatch(1);
    EXPECT_EQ(gm->data.user.skillUsed, used);
}

}  // namespace avatartest
