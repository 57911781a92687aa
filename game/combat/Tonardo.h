// A whirlwind that travels along its forward axis, hits every fighter it rolls into, and keeps the
// fighters caught in it: they take a plain hit every tick and are drawn towards its eye.
#pragma once

#include <vector>

#include "game/combat/SkillEffectBase.h"

namespace game {

class Tonardo : public SkillEffectBase {
public:
    // How high above the whirlwind's foot its eye pulls to.
    static constexpr float kEyeHeight = 3;

    float speedMove = 4.0f;  // units per second at game speed 1
    float refeshRate = 0.1f;
    float timeToDamage = 0.5f;
    float pullForce = 6.0f;                  // units per second of pull at game speed 1
    engine::Ref<engine::GameObject> center;  // the eye; the whirlwind itself when unset

    const std::vector<engine::Ref<engine::Collider>>& Tracked() const { return _enemyCollider; }
    bool ShouldPull() const { return _shouldPull; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Update() override;
    void SetSpeed(float speed) override;

private:
    void Tick(float dt);
    void Pull(float dt);
    void EndPull();
    glm::vec3 Eye();

    std::vector<engine::Ref<engine::Collider>> _enemyCollider;
    float _elapsedSecond = 0;
    bool _shouldPull = true;
};

}  // namespace game
