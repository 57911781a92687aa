/*
 * Times a beam as a chain of steps: collider on, turning on, collider off. Start queues them,
 * Update turns the beam while the countdown runs, and SetSpeed must come before Start, which reads
 * the delays.
 */
#include "game/combat/Laser.h"

#include <glm/gtc/quaternion.hpp>

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void Laser::Start() {
    _isRotating = false;
    // Divides by the seconds left after the first delay: with Duration 3 and delay 1 the factor is
    // 0.25 / 2 = 0.125.
    dmgPerTrigger *= 0.25 / static_cast<double>(Duration - timeDelayForRotate);
    engine::Ref<engine::Collider> beam(GetGameObject().GetComponent<engine::Collider>());
    Schedule({{timeDelayForRotate,
               [beam] {
                   if (auto* b = beam.Get()) b->SetEnabled(true);
               }},
              {timeDelayForTrigger - timeDelayForRotate, [this] { _isRotating = true; }},
              {1.0f / CurrentGameSpeed(), [beam] {
                   if (auto* b = beam.Get()) b->SetEnabled(false);
               }}});
}

void Laser::Update() {
    const float dt = Dt();
    if (!CountDown(dt)) return;
    if (_isRotating) {
        engine::Transform& t = GetTransform();
        // Multiplying on the right turns the beam about its own up axis, not the world's.
        t.SetRotation(t.GetRotation() * glm::angleAxis(glm::radians(rotationSpeed * dt), glm::vec3(0, 1, 0)));
    }
}

void Laser::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeDelayForRotate /= speed;
    timeDelayForTrigger /= speed;
    rotationSpeed *= speed;
}

}  // namespace game
