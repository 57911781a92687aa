#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Rig {
    engine::Engine e;
    engine::Camera* real;
    engine::VirtualCamera* cam;
    engine::CameraNoise* noise;

    explicit Rig(uint32_t seed, float amplitude) {
        auto* go = e.CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        real = go->AddComponent<engine::Camera>();
        auto* c = e.CreateGameObject("vcam");
        c->GetTransform().SetPosition({0, 3, -5});
        cam = c->AddComponent<engine::VirtualCamera>();
        noise = c->AddComponent<engine::CameraNoise>();
        noise->Reseed(seed);
        noise->amplitudeGain = amplitude;
    }
    std::vector<glm::vec3> Positions(int frames) {
        std::vector<glm::vec3> out;
        for (int i = 0; i < frames; ++i) {
            e.Step(kFrame);
            out.push_back(real->GetTransform().GetPosition());
        }
        return out;
    }
};

TEST(CameraNoiseTest, ZeroAmplitudeLeavesThePoseUntouched) {
    Rig r(7, 0.0f);
    for (const glm::vec3& p : r.Positions(30)) EXPECT_EQ(p, glm::vec3(0, 3, -5));
    EXPECT_EQ(r.real->GetTransform().Forward(), glm::vec3(0, 0, 1));
}

TEST(CameraNoiseTest, ShakeStaysWithinItsAmplitudeAndScalesWithTheGain) {
    Rig small(7, 1.0f), big(7, 3.0f);
    auto a = small.Positions(120), b = big.Positions(120);
    float maxA = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        glm::vec3 da = a[i] - glm::vec3(0, 3, -5), db = b[i] - glm::vec3(0, 3, -5);
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(da[k]), small.noise->positionAmplitude[k] + 1e-5f);
        EXPECT_NEAR(glm::length(db), 3.0f * glm::length(da), 1e-4f);
        maxA = std::max(maxA, glm::length(da));
    }
    EXPECT_GT(maxA, 0.01f) << "a shake at gain 1 must be visible";
}

TEST(CameraNoiseTest, SameSeedSameShakeOtherSeedOtherShake) {
    Rig a(42, 1.0f), b(42, 1.0f), c(43, 1.0f);
    auto pa = a.Positions(60), pb = b.Positions(60), pc = c.Positions(60);
    EXPECT_EQ(pa, pb);
    EXPECT_NE(pa, pc);
}

TEST(CameraNoiseTest, UnseededNoiseRepeatsRunToRunAndLeavesTheGameRandomSourceAlone) {
    auto run = [] {
        engine::Engine e;
        auto* a = e.CreateGameObject("a")->AddComponent<engine::CameraNoise>();
        auto* b = e.CreateGameObject("b")->AddComponent<engine::CameraNoise>();
        uint32_t draw = e.Rng().NextUInt();
        return std::make_tuple(a->seed, b->seed, draw);
    };
    auto first = run(), second = run();
    EXPECT_EQ(first, second);
    EXPECT_NE(std::get<0>(first), std::get<1>(first)) << "two cameras do not shake alike";
    EXPECT_EQ(std::get<2>(first), engine::Random(1).NextUInt())
        << "cameras draw nothing from the game's source";
}

TEST(CameraNoiseTest, FrequencyGainZeroAndPausedGameHoldTheShakeStill) {
    Rig frozen(9, 1.0f);
    frozen.noise->frequencyGain = 0;
    auto p = frozen.Positions(20);
    for (auto& q : p) EXPECT_EQ(q, p.front());

    Rig paused(9, 1.0f);
    paused.Positions(10);
    paused.e.SetTimeScale(0);
    auto held = paused.Positions(20);
    for (auto& q : held) EXPECT_EQ(q, held.front());
}

TEST(CameraNoiseTest, FasterFrequencyMovesTheNoiseClockFaster) {
    Rig slow(3, 1.0f), fast(3, 1.0f);
    fast.noise->frequencyGain = 2.0f;
    slow.Positions(30);
    fast.Positions(30);
    EXPECT_NEAR(fast.noise->NoiseTime(), 2.0 * slow.noise->NoiseTime(), 1e-6);
}

TEST(CameraNoiseTest, DisabledNoiseDoesNotShake) {
    Rig r(11, 2.0f);
    r.noise->SetEnabled(false);
    for (const glm::vec3& p : r.Positions(10)) EXPECT_EQ(p, glm::vec3(0, 3, -5));
}

}  // namespace
