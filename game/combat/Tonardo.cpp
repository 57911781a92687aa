/*
 * Moves a whirlwind forward while it tracks the colliders of living fighters inside it. The
 * trigger callbacks maintain the tracked list, which Tick uses for periodic damage and Pull uses
 * to draw fighters to the eye. The pull stops slightly before the damage does, and EndPull then
 * brings the caught bodies to rest.
 */
#include "game/combat/Tonardo.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "game/combat/CharacterBase.h"

namespace game {

namespace {
// Closer than this the pull has no direction.
constexpr float kNoDirection = 0.00001f;
}  // namespace

void Tonardo::OnTriggerEnter(engine::Collider& other) {
    SkillEffectBase::OnTriggerEnter(other);
    if (!LivingFighter(other)) return;
    // A collider is listed once, so a repeated enter does not double its damage or pull.
    for (auto& r : _enemyCollider)
        if (r.Get() == &other) return;
    _enemyCollider.emplace_back(&other);
}

void Tonardo::OnTriggerExit(engine::Collider& other) {
    // References to destroyed colliders are cleared out along with the one that left.
    std::erase_if(_enemyCollider, [&](auto& r) { return !r.Alive() || r.Get() == &other; });
}

void Tonardo::Update() {
    const float dt = Dt();
    SkillEffectBase::Update();
    engine::Transform& t = GetTransform();
    t.SetPosition(t.GetPosition() + t.Forward() * (speedMove * dt));
    // This precedes Pull, so no force is added in the frame that zeroes the velocities.
    if (Duration <= 0.1f && _shouldPull) EndPull();
    if (Duration > 0) Tick(dt);
    if (_shouldPull) Pull(dt);
}

void Tonardo::Tick(float dt) {
    std::erase_if(_enemyCollider, [](auto& r) { return !r.Alive(); });
    _elapsedSecond += dt;
    if (_elapsedSecond < timeToDamage) return;
    _elapsedSecond = 0;
    // A hit may kill and so end contacts: walk a copy.
    const auto tracked = _enemyCollider;
    for (const auto& r : tracked)
        if (engine::Collider* c = r.Get())
            if (CharacterBase* fighter = LivingFighter(*c)) PlainHit(*fighter);
}

glm::vec3 Tonardo::Eye() {
    engine::GameObject* eye = center.Get();
    const glm::vec3 foot = eye ? eye->GetTransform().GetPosition() : GetTransform().GetPosition();
    return foot + glm::vec3(0, kEyeHeight, 0);
}

void Tonardo::Pull(float dt) {
    const glm::vec3 eye = Eye();
    for (const auto& r : _enemyCollider) {
        engine::Collider* c = r.Get();
        if (!c || !LivingFighter(*c)) continue;
        engine::Transform& t = c->GetTransform();
        glm::vec3 to = eye - t.GetPosition();
        auto* body = c->GetGameObject().GetComponent<engine::Rigidbody>();
        // A body moved by physics gains velocity, so its pull builds up over time. Kinematic
        // fighters and those without a body are shifted directly below.
        if (body && !body->isKinematic) {
            if (glm::length(to) >= kNoDirection) body->velocity += glm::normalize(to) * (pullForce * dt);
            continue;
        }
        // A fighter that walks is drawn along the ground, never past the eye.
        to.y = 0;
        const float gap = glm::length(to);
        if (gap < kNoDirection) continue;
        // With a pull of 6 and a step of 0.02 seconds the reach is 0.12; a fighter 0.05 away moves
        // just 0.05 and stops under the eye.
        t.SetPosition(t.GetPosition() + to / gap * std::min(gap, pullForce * dt));
    }
}

void Tonardo::EndPull() {
    _shouldPull = false;
    for (const auto& r : _enemyCollider) {
        engine::Collider* c = r.Get();
        if (!c) continue;
        if (auto* body = c->GetGameObject().GetComponent<engine::Rigidbody>()) {
            // Velocity gathered during the pull would otherwise carry the fighter on after
            // release.
            body->velocity = glm::vec3(0);
            body->angularVelocity = glm::vec3(0);
        }
    }
}

void Tonardo::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    // Intervals are divided and rates multiplied: at speed 2, a tick of 0.5 seconds becomes 0.25
    // and a travel speed of 4 becomes 8.
    refeshRate /= speed;
    speedMove *= speed;
    timeToDamage /= speed;
    pullForce *= speed;
}

}  // namespace game
