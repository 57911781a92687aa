#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"

using engine::ParticleEmitter;

namespace {

struct ParticleEmitterTest : ::testing::Test {
    engine::Engine engine;
    ParticleEmitter* MakeEmitter(bool playOnAwake = false) {
        auto* go = engine.CreateGameObject("Fx");
        // Settings must be in place before the enable hook, as a template would set them.
        engine.BeginBatch();
        auto* e = go->AddComponent<ParticleEmitter>();
        e->playOnAwake = playOnAwake;
        engine.EndBatch();
        return e;
    }
};

TEST_F(ParticleEmitterTest, EmitsAtItsRateAndRetiresParticlesAtTheEndOfTheirLife) {
    ParticleEmitter* e = MakeEmitter();
    e->emissionRate = 10;
    e->lifetime = 0.55f;
    e->Play();
    for (int i = 0; i < 5; ++i) e->Simulate(0.1f);
    EXPECT_EQ(e->Particles().size(), 5u);  // one per 0.1 s
    for (int i = 0; i < 5; ++i) e->Simulate(0.1f);
    // Only the ones younger than 0.55 s remain: aged 0, 0.1 .. 0.5.
    EXPECT_EQ(e->Particles().size(), 6u);
    for (const auto& p : e->Particles()) EXPECT_LT(p.age, 0.55f);
    e->Stop();
    for (int i = 0; i < 6; ++i) e->Simulate(0.1f);
    EXPECT_TRUE(e->Particles().empty());
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEmitterTest, ALongFrameNeverFloodsPastTheCap) {
    ParticleEmitter* e = MakeEmitter();
    e->emissionRate = 1000;
    e->lifetime = 100;
    e->maxParticles = 50;
    e->Play();
    e->Simulate(30.0f);
    EXPECT_EQ(e->Particles().size(), 50u);
    e->Emit(10);  // bursts respect the cap too
    EXPECT_EQ(e->Particles().size(), 50u);
    e->maxParticles = -3;  // nonsense means none
    e->Clear();
    e->Simulate(1.0f);
    EXPECT_TRUE(e->Particles().empty());
}

TEST_F(ParticleEmitterTest, AOneShotEmitsForItsDurationThenStops) {
    ParticleEmitter* e = MakeEmitter();
    e->loop = false;
    e->duration = 0.5f;
    e->emissionRate = 20;
    e->lifetime = 10;
    e->Play();
    for (int i = 0; i < 20; ++i) e->Simulate(0.1f);
    EXPECT_EQ(e->Particles().size(), 10u);  // 20 per second for half a second
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_TRUE(e->IsAlive());  // its particles live on
    e->Stop(true);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEmitterTest, DirectionsStayInsideTheConeAroundForward) {
    for (float spread : {0.0f, 25.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(spread);
        ParticleEmitter* e = MakeEmitter();
        // Forward (+Z) turned to point along +X.
        e->GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        e->spreadAngle = spread;
        e->startSpeed = 2;
        e->Emit(200);
        float widest = 0;
        for (const auto& p : e->Particles()) {
            EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
            float angle = glm::degrees(
                std::acos(std::clamp(glm::dot(glm::normalize(p.velocity), glm::vec3(1, 0, 0)), -1.0f, 1.0f)));
            EXPECT_LE(angle, spread + 0.05f);
            widest = std::max(widest, angle);
        }
        if (spread > 0) {
            EXPECT_GT(widest, spread * 0.5f);  // and actually spread out
        }
    }
}

TEST_F(ParticleEmitterTest, ColourSizeAndGravityFollowTheParticlesAge) {
    ParticleEmitter* e = MakeEmitter();
    e->spreadAngle = 0;
    e->startSpeed = 0;
    e->gravity = 10;
    e->lifetime = 2;
    e->startSize = 1;
    e->endSize = 0;
    e->startColor = glm::vec4(1, 0, 0, 1);
    e->endColor = glm::vec4(0, 0, 1, 0);
    e->Emit(1);
    e->Simulate(1.0f);
    const auto& p = e->Particles().at(0);
    EXPECT_NEAR(e->SizeOf(p), 0.5f, 1e-5f);
    glm::vec4 c = e->ColorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -10.0f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f);
}

TEST_F(ParticleEmitterTest, LocalSpaceParticlesMoveWithTheEmitter) {
    ParticleEmitter* e = MakeEmitter();
    e->worldSpace = false;
    e->startSpeed = 0;
    e->Emit(1);
    e->GetTransform().localPosition = glm::vec3(5, 0, 0);
    glm::vec3 at = e->WorldPositionOf(e->Particles().at(0));
    EXPECT_NEAR(at.x, 5.0f, 1e-5f);

    ParticleEmitter* w = MakeEmitter();
    w->startSpeed = 0;
    w->Emit(1);
    w->GetTransform().localPosition = glm::vec3(5, 0, 0);
    EXPECT_NEAR(w->WorldPositionOf(w->Particles().at(0)).x, 0.0f, 1e-5f);
}

TEST_F(ParticleEmitterTest, PlaysWhenEnabledClearsWhenDisabledAndRunsOnScaledTime) {
    auto* go = engine.CreateGameObject("Fx");
    go->SetActive(false);
    auto* e = go->AddComponent<ParticleEmitter>();
    e->emissionRate = 60;
    e->lifetime = 10;
    EXPECT_FALSE(e->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(e->IsPlaying());
    engine.StepFrames(30);  // 30 updates of 1/60 s
    EXPECT_EQ(e->Particles().size(), 30u);

    engine.SetTimeScale(0);
    engine.StepFrames(30);
    EXPECT_EQ(e->Particles().size(), 30u);  // frozen with the game

    go->SetActive(false);
    EXPECT_TRUE(e->Particles().empty());
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(ParticleEmitterTest, EffectsNeverShiftTheGamesRandomDraws) {
    engine::Engine plain;
    uint32_t expected = plain.Rng().NextUInt();
    ParticleEmitter* e = MakeEmitter(true);
    e->spreadAngle = 90;
    e->speedVariation = 0.5f;
    e->lifetimeVariation = 0.5f;
    e->Emit(100);
    engine.StepFrames(10);
    EXPECT_EQ(engine.Rng().NextUInt(), expected);
}

TEST_F(ParticleEmitterTest, BurstsFireOnceAtTheirTimeInEachCycle) {
    ParticleEmitter* e = MakeEmitter();
    e->emissionRate = 0;
    e->lifetime = 100;
    e->duration = 1;
    e->bursts = {{0, 3}, {0.5f, 5}};
    e->Play();
    e->Simulate(0.25f);
    EXPECT_EQ(e->Particles().size(), 3u) << "the burst at 0 on the first step";
    e->Simulate(0.25f);
    EXPECT_EQ(e->Particles().size(), 8u) << "the one at 0.5 exactly when the cycle reaches it";
    e->Simulate(0.25f);
    EXPECT_EQ(e->Particles().size(), 8u);
    e->Simulate(0.5f);  // through the end of the cycle into the next: 0 fires again
    EXPECT_EQ(e->Particles().size(), 11u);

    ParticleEmitter* once = MakeEmitter();
    once->loop = false;
    once->emissionRate = 0;
    once->lifetime = 100;
    once->duration = 1;
    once->bursts = {{0.4f, 2}, {1.5f, 7}};
    once->Play();
    once->Simulate(3.0f);  // one long step still fires what fell inside it, never past the end
    EXPECT_EQ(once->Particles().size(), 2u);
    EXPECT_FALSE(once->IsPlaying());
}

TEST_F(ParticleEmitterTest, TheSimulationSpeedScalesHowFastTheEffectRuns) {
    auto* go = engine.CreateGameObject("Fx");
    engine.BeginBatch();
    auto* e = go->AddComponent<ParticleEmitter>();
    e->emissionRate = 60;
    e->lifetime = 0.51f;
    e->simulationSpeed = 2;
    engine.EndBatch();
    engine.StepFrames(30);  // half a second of game time is a whole second of the effect
    // Two a frame; those of the last 16 frames are younger than 0.51 s of the effect's time.
    EXPECT_EQ(e->Particles().size(), 32u);
    for (const auto& p : e->Particles()) EXPECT_LT(p.age, 0.51f);
    e->simulationSpeed = -1;  // nonsense stands still rather than running backwards
    const auto before = e->Particles().size();
    engine.StepFrames(10);
    EXPECT_EQ(e->Particles().size(), before);
}

}  // namespace
