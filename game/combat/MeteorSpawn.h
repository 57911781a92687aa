// A meteor shower: batches of physical meteors fall from a sky region onto a disc around the cast
// point and explode on their first contact.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/ICollisionHandler.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

struct RangeOfIntegers {
    int Minimum = 0;
    int Maximum = 0;  // exclusive
};

struct RangeOfFloats {
    float Minimum = 0;
    float Maximum = 0;
};

class MeteorSpawn : public SkillEffectBase, public ICollisionHandler {
public:
    static constexpr float kRemoveBodySeconds = 0.1f;
    static constexpr float kDestroySeconds = 4.0f;
    static inline const glm::vec3 kSourceOffset{20, 50, 0};
    static inline const glm::vec3 kDefaultLook{0, 0, 1};

    engine::Template MeteorTemplate;
    engine::Ref<engine::ParticleEmitter> MeteorExplosionParticleSystem;
    engine::Ref<engine::ParticleEmitter> MeteorShrapnelParticleSystem;
    std::vector<glm::vec4> MeteorMaterials;  // colours a meteor is given at random
    float DestinationRadius = 4;
    glm::vec3 Source{0.0f};
    float SourceRadius = 3;
    float TimeToImpact = 1;
    RangeOfIntegers MeteorsPerSecondRange{5, 10};
    RangeOfFloats ScaleRange{0.25f, 1.5f};
    // A meteor that touches nothing is destroyed after a lifetime drawn from here.
    RangeOfFloats MeteorLifeTimeRange{4, 8};
    // A meteor plays one of these as it is launched, at a volume of its size.
    std::vector<engine::AudioClipPtr> EmissionSounds;
    // Degrees per second a meteor may spin about each axis, either way.
    static constexpr float kMaxSpin = 90;

    void HandleCollision(engine::GameObject& obj, engine::Collider& col) override;
    int BatchesStarted() const { return _batches; }
    int MeteorsLaunched() const { return _launched; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartBatch();
    engine::Routine MeteorRoutine();
    void LaunchMeteor();
    void PlayEmission(engine::GameObject& meteor, float volume);

    float _elapsedSecond = 1;
    int _batches = 0;
    int _launched = 0;
};

}  // namespace game
