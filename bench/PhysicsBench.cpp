// Cost of the physics part of a stage frame: fighters (capsule bodies with a weapon trigger each)
// walking in rings over the ground, an avatar on a character controller, one fixed step and the
// trigger evaluation; and of the overlap query an attack makes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"

namespace {

// Builds a walled arena and times two things in it. Stage owns the engine and places everything in
// its constructor; the frame benchmark then moves the fighters with Place, moves the avatar and
// calls the physics system's two entry points itself, so the rest of an engine step is not timed.
// The overlap benchmark queries the starting layout, which stays still. HitCounter on bodies and
// weapons gives the trigger events a receiver.
struct HitCounter : engine::Component, engine::TriggerListener {
    // Goes up on enter and down on exit, so it holds the overlaps open now, not a total of hits.
    int hits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++hits; }
    void OnTriggerExit(engine::Collider&) override { --hits; }
};

struct Stage {
    engine::Engine e;
    // Bound from e, so e has to stay declared above it: members are initialised in order of
    // declaration.
    engine::Physics& physics = e.GetSystem<engine::Physics>();
    std::vector<engine::GameObject*> fighters;
    engine::CharacterController* avatar = nullptr;

    explicit Stage(int count) {
        auto* ground = e.CreateGameObject("ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
        for (int side = 0; side < 4; ++side) {
            auto* wall = e.CreateGameObject("wall");
            float s = side % 2 ? 1.0f : -1.0f;
            wall->GetTransform().SetPosition(side < 2 ? glm::vec3(s * 15, 1, 0) : glm::vec3(0, 1, s * 15));
            wall->AddComponent<engine::BoxCollider>()->size =
                side < 2 ? glm::vec3(1, 2, 30) : glm::vec3(30, 2, 1);
        }
        auto* boss = e.CreateGameObject("boss trigger");
        boss->GetTransform().SetPosition({0, 1, 10});
        auto* bossZone = boss->AddComponent<engine::BoxCollider>();
        // Spans z from 8 to 12, so fighters on the ring of radius 8 pass into it and out again,
        // while the inner rings stay clear.
        bossZone->size = {8, 2, 4};
        bossZone->isTrigger = true;
        for (int i = 0; i < count; ++i) {
            auto* f = e.CreateGameObject("fighter");
            f->SetLayer(8 + i % 2);
            f->AddComponent<HitCounter>();
            auto* body = f->AddComponent<engine::CapsuleCollider>();
            body->radius = 0.4f;
            body->height = 1.8f;
            body->center = {0, 0.9f, 0};
            auto* weapon = e.CreateGameObject("weapon", f);
            weapon->GetTransform().localPosition = {0, 1, 0.8f};
            weapon->AddComponent<HitCounter>();
            auto* blade = weapon->AddComponent<engine::SphereCollider>();
            blade->radius = 0.5f;
            blade->isTrigger = true;
            fighters.push_back(f);
        }
        auto* player = e.CreateGameObject("avatar");
        avatar = player->AddComponent<engine::CharacterController>();
        avatar->center = {0, 1, 0};
        Place(0);
    }
    // Fighters on rings around the centre, turning so their weapons sweep through their neighbours.
    void Place(double t) {
        for (size_t i = 0; i < fighters.size(); ++i) {
            // Rings of radius 3, 5.5 and 8 in turn. All fighters circle at 0.5 rad/s, about 29
            // degrees, but turn on the spot at 90 degrees a second, so their spacing stays fixed
            // while the blades sweep round.
            double ring = 3.0 + static_cast<double>(i % 3) * 2.5;
            double angle = t * 0.5 + static_cast<double>(i) * 0.7;
            fighters[i]->GetTransform().SetPosition(
                {static_cast<float>(ring * std::cos(angle)), 0, static_cast<float>(ring * std::sin(angle))});
            fighters[i]->GetTransform().SetEulerAngles({0, static_cast<float>(t * 90.0 + i * 40.0), 0});
        }
    }
};

void BM_StagePhysicsFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    constexpr float kStep = 1.0f / 60.0f;
    double t = 0;
    for (auto _ : state) {
        t += kStep;
        stage.Place(t);
        // The sideways direction turns with t, which leads the avatar in a circle, and the
        // downward part presses it on the ground. One step asks for 4/60, about 0.067, sideways.
        stage.avatar->Move(glm::vec3(std::cos(t), -0.2f, std::sin(t)) * 4.0f * kStep);
        stage.physics.OnFixedStep(kStep);
        stage.physics.OnPhase(engine::FramePhase::Physics);
    }
    state.counters["pairs"] = stage.physics.ActivePairCount();
    state.counters["colliders"] = stage.physics.ColliderCount();
}
BENCHMARK(BM_StagePhysicsFrame)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    Stage stage(30);
    size_t found = 0;
    for (auto _ : state) {
        // Bit 9 is the layer of the odd fighters. Fighters 0 and 9 both start near x 3, z 0 (9 *
        // 0.7 is 6.3, almost a full turn), and of these two the mask lets only 9 through.
        auto hits = stage.physics.OverlapSphere({3, 1, 0}, 1.5f, 1u << 9);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
