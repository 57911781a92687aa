// The stage every 3D scene stands on is seen as a place: from above and behind, with the sky in
// view, a tiled floor, a sun that casts shadows and fog before the floor ends.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "content/scenes/StageSet.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Degrees below the horizon the camera looks.
float Pitch(const engine::Transform& t) {
    glm::vec3 f = t.Forward();
    return glm::degrees(std::asin(-f.y));
}

TEST(StageSet, TheCameraLooksDownOnTheActionFromBehindWithSkyAboveIt) {
    struct Case {
        const char* what;
        content::StageSetLook look;
    } cases[] = {{"default", {}}, {"elsewhere", [] {
                                       content::StageSetLook l;
                                       l.cameraFocus = {12, 0, -6};
                                       l.groundSize = {30, 20};
                                       return l;
                                   }()}};
    for (auto& c : cases) {
        engine::Engine e;
        content::StageSet set = content::StageSet::Build(e, c.look);
        ASSERT_EQ(engine::Camera::Main(e), set.camera) << c.what;
        const engine::Transform& t = set.camera->GetTransform();
        glm::vec3 eye = t.GetPosition();
        EXPECT_GT(eye.y, c.look.cameraFocus.y + 3) << c.what << ": above";
        EXPECT_LT(eye.z, c.look.cameraFocus.z) << c.what << ": behind";
        // Looking down, not straight down, and shallow enough that the top of the view holds sky.
        float pitch = Pitch(t);
        EXPECT_GT(pitch, 10) << c.what;
        EXPECT_LT(pitch, set.camera->fieldOfView * 0.5f - 3) << c.what;
        // The focus is in view, in the lower half of a portrait screen.
        glm::vec3 s = set.camera->WorldToScreenPoint(c.look.cameraFocus, 1080, 1920);
        EXPECT_GT(s.z, 0) << c.what;
        EXPECT_GT(s.y, 0) << c.what;
        EXPECT_LT(s.y, 960) << c.what;
        EXPECT_NEAR(s.x, 540, 1) << c.what;
        // Fog hides everything before the far plane cuts it off.
        ASSERT_NE(engine::Atmosphere::Main(e), nullptr);
        EXPECT_LT(set.atmosphere->fogEnd, set.camera->farClipPlane) << c.what;
        EXPECT_EQ(set.atmosphere->fogColor, set.atmosphere->skyHorizon) << c.what;
    }
}

TEST(StageSet, TheFloorIsTiledReachesTheFogAndOnlyTheGroundIsWalkable) {
    engine::Engine e;
    content::StageSetLook look;
    look.groundSize = {30, 20};
    content::StageSet set = content::StageSet::Build(e, look);
    ASSERT_NE(set.floor, nullptr);
    EXPECT_GT(set.floor->tileSize, 0);
    EXPECT_NE(set.floor->color, set.floor->tileColor);
    EXPECT_FALSE(set.floor->castShadows);
    EXPECT_TRUE(set.floor->receiveShadows);
    glm::vec3 floorScale = set.floor->GetTransform().localScale * 10.0f;  // the plane is 10 m
    float reach = std::min(floorScale.x, floorScale.z) * 0.5f;
    EXPECT_GT(reach, glm::length(look.cameraOffset) + look.fogEnd);
    auto* surface = set.ground->GetComponent<engine::NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->size, look.groundSize);

    look.navMesh = false;
    look.floorToFog = false;
    engine::Engine plain;
    content::StageSet bare = content::StageSet::Build(plain, look);
    EXPECT_EQ(bare.ground->GetComponent<engine::NavMeshSurface>(), nullptr);
    EXPECT_FLOAT_EQ(bare.floor->GetTransform().localScale.x * 10.0f, 30.0f);
}

TEST(StageSet, TheSunCastsShadowsDownAndTheRigFollowsATarget) {
    engine::Engine e;
    content::StageSetLook look;
    content::StageSet set = content::StageSet::Build(e, look);
    ASSERT_EQ(engine::Light::Main(e), set.sun);
    EXPECT_TRUE(set.sun->shadows);
    EXPECT_LT(set.sun->Direction().y, -0.5f);

    engine::GameObject* hero = e.CreateGameObject("Hero");
    hero->GetTransform().localPosition = {5, 0, 7};
    set.Follow(*hero);
    e.StepFrames(2);
    glm::vec3 eye = set.camera->GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(eye, hero->GetTransform().GetPosition() + look.cameraOffset), 0, 1e-3f);
    // Still aimed ahead of the target.
    glm::vec3 aim = glm::normalize(hero->GetTransform().GetPosition() + look.cameraAim - eye);
    EXPECT_GT(glm::dot(set.camera->GetTransform().Forward(), aim), 0.999f);
}

}  // namespace
