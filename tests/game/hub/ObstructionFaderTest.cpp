/*
 * Checks that a wall between camera and avatar turns translucent, becomes solid again when it
 * stops blocking, and stays solid once the fader is reset. The fader sits on the camera object and
 * works as frames are stepped, so each change of the scene is followed by a few frames before the
 * wall's alpha is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hub/ObstructionFader.h"

namespace {

struct FaderScene {
    engine::Engine e;
    engine::GameObject* avatar = nullptr;
    engine::GameObject* wall = nullptr;
    game::ObstructionFader* fader = nullptr;

    // The sight line from the camera at height 4 to the body's centre at height 1 crosses z = -5
    // at height 2.5, inside the wall, which reaches from 0 to 4.
    FaderScene() {
        avatar = e.CreateGameObject("Avatar");
        auto* body = avatar->AddComponent<engine::CapsuleCollider>();
        body->center = {0, 1, 0};
        wall = e.CreateGameObject("Wall");
        wall->GetTransform().SetPosition({0, 2, -5});
        wall->GetTransform().localScale = {4, 4, 0.5f};
        wall->AddComponent<engine::BoxCollider>();
        wall->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Box);
        auto* cam = e.CreateGameObject("Camera");
        cam->GetTransform().SetPosition({0, 4, -10});
        fader = cam->AddComponent<game::ObstructionFader>();
        fader->tracked = engine::Ref<engine::GameObject>(avatar);
    }
    float Alpha() { return wall->GetComponent<engine::MeshRenderer>()->color.a; }
};

TEST(ObstructionFader, AWallBetweenTheCameraAndTheAvatarFadesAndTurnsSolidOnceItStopsBlocking) {
    FaderScene s;
    s.e.StepFrames(2);
    EXPECT_FLOAT_EQ(s.Alpha(), s.fader->fadedAlpha);
    EXPECT_TRUE(s.fader->IsFaded(*s.wall));
    s.wall->GetTransform().SetPosition({20, 2, -5});
    s.e.StepFrames(2);
    // Two frames after the wall moves aside its alpha lies strictly between faded and solid, which
    // shows a gradual return.
    EXPECT_GT(s.Alpha(), s.fader->fadedAlpha);
    EXPECT_LT(s.Alpha(), 1);
    s.e.StepFrames(30);
    EXPECT_FLOAT_EQ(s.Alpha(), 1);
    EXPECT_FALSE(s.fader->IsFaded(*s.wall));
}

TEST(ObstructionFader, ResetMakesEverythingSolidAndSwitchesTheFaderOff) {
    FaderScene s;
    s.e.StepFrames(2);
    s.fader->ResetMat();
    EXPECT_FLOAT_EQ(s.Alpha(), 1);
    EXPECT_FALSE(s.fader->IsEnabled());
    // The wall still blocks the view, so it stays solid only because the fader is off.
    s.e.StepFrames(2);
    EXPECT_FLOAT_EQ(s.Alpha(), 1);
}

}  // namespace
