/*
 * Checks the tutorial's guide effect: until the first return home it sits on the avatar and faces
 * the gate, afterwards it is off.
 */
#include "HubFixture.h"
#include "game/hub/TutorialManager.h"

namespace hubtest {
namespace {

class GateGuide : public HubFixture {};

TEST_F(GateGuide, TheGuideFollowsTheAvatarAndPointsAtTheGateUntilTheFirstReturn) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        // The hub starts only on the first pass, so the second also shows that an effect already
        // on is switched off.
        if (!gm) Start();
        gm->data.tutorialData.firstBackToHome = back;
        auto* tut = game::TutorialManager::Existing();
        ASSERT_NE(tut, nullptr);
        tut->CheckTutGatePoint();
        Seconds(2.0 / 60);
        engine::GameObject* fx = tut->particle.Get();
        EXPECT_EQ(fx->ActiveSelf(), !back);
        if (back) continue;
        EXPECT_EQ(tut->target.Get(), tut->gatePoint.Get());
        EXPECT_LT(glm::distance(fx->GetTransform().GetPosition(), AvatarAt()), 1e-3f);
        glm::vec3 to = tut->gatePoint->GetTransform().GetPosition() - AvatarAt();
        // Height is dropped to compare headings on the ground; 0.99 allows about 8 degrees.
        to.y = 0;
        EXPECT_GT(glm::dot(fx->GetTransform().Forward(), glm::normalize(to)), 0.99f);
    }
}

}  // namespace
}  // namespace hubtest
