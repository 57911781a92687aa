// Objects with colliders placed by hand, and a listener that writes what it hears into a journal
// shared by the test (so it outlives objects destroyed mid-test).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"

namespace phystest {

constexpr float kStep = 1.0f / 60.0f;

struct Journal : engine::Component, engine::TriggerListener {
    std::vector<std::string>* lines = nullptr;
    // Runs after the line is written, to let a test act from inside the callback.
    std::function<void(engine::Collider& other, bool enter)> react;
    void OnTriggerEnter(engine::Collider& other) override { Write(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Write(other, false); }
    void Write(engine::Collider& other, bool enter) {
        lines->push_back(GetGameObject().GetName() + (enter ? " enter " : " exit ") +
                         other.GetGameObject().GetName());
        if (react) react(other, enter);
    }
};

struct PhysicsTestScene {
    engine::Engine e;
    std::vector<std::string> lines;

    engine::Physics& World() { return e.GetSystem<engine::Physics>(); }

    engine::GameObject* Place(const std::string& name, glm::vec3 at, int layer = 0) {
        auto* go = e.CreateGameObject(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        return go;
    }
    Journal* Listen(engine::GameObject* go) {
        auto* j = go->AddComponent<Journal>();
        j->lines = &lines;
        return j;
    }
    engine::SphereCollider* Sphere(const std::string& name, glm::vec3 at, float radius, bool trigger = false,
                                   int layer = 0) {
        auto* go = Place(name, at, layer);
        Listen(go);
        auto* c = go->AddComponent<engine::SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    engine::BoxCollider* Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        auto* go = Place(name, at);
        Listen(go);
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    engine::CapsuleCollider* Capsule(const std::string& name, glm::vec3 at, float radius, float height,
                                     bool trigger = false) {
        auto* go = Place(name, at);
        Listen(go);
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        c->isTrigger = trigger;
        return c;
    }
    // A wide, solid ground whose top face is at y = 0.
    engine::BoxCollider* Ground(float thickness = 1.0f) {
        auto* c = Box("ground", {0, -thickness * 0.5f, 0}, {100, thickness, 100});
        return c;
    }
    void Frame(int frames = 1) { e.StepFrames(frames); }
    void FixedSteps(int steps) {
        for (int i = 0; i < steps; ++i) World().OnFixedStep(kStep);
    }
    // The journal so far, emptied.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace phystest
