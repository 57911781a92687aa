// A simple particle effect: round billboards emitted in a cone, fading and resizing over their life.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    struct Particle {
        glm::vec3 position{0};  // world space, or the emitter's local space when !worldSpace
        glm::vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
    };
    // count particles at once, time seconds into each cycle of emission.
    struct Burst {
        float time = 0;
        int count = 10;
    };

    // --- settings (plain data, read by the simulation and the renderer) ---
    bool playOnAwake = true;  // starts playing whenever the object is enabled
    bool loop = true;
    float duration = 1.0f;       // seconds of emission per cycle
    float emissionRate = 10.0f;  // particles per second while playing
    int maxParticles = 200;
    float lifetime = 1.0f;
    float lifetimeVariation = 0.0f;  // ± fraction of lifetime, in [0, 1]
    float startSpeed = 2.0f;
    float speedVariation = 0.0f;  // ± fraction of startSpeed, in [0, 1]
    float spreadAngle = 25.0f;    // half-angle of the emission cone around local +Z; 180 is a sphere
    float gravity = 0.0f;         // units per second² pulling towards -Y
    float startSize = 0.3f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool additive = false;   // glows add light instead of covering what is behind
    bool worldSpace = true;  // false: particles move with the emitter
    std::vector<Burst> bursts;
    // How many seconds of the effect pass in one second of the game's (scaled) time.
    float simulationSpeed = 1.0f;

    // --- control ---
    void Play();
    // Stops emitting; alive particles finish their life unless clear is set.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits count particles at once (a burst), playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Playing, or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    // Advances the effect by dt seconds (Update calls it with the scaled frame time times
    // simulationSpeed).
    void Simulate(float dt);

    const std::vector<Particle>& Particles() const { return _particles; }
    float NormalizedAge(const Particle& p) const { return p.lifetime > 0 ? p.age / p.lifetime : 1.0f; }
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    glm::vec3 WorldPositionOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SpawnOne();
    // Fires the bursts whose time falls in (from, to] of the cycle.
    void FireBursts(double from, double to);
    void AdvanceCycle(double dt);
    float NextUnit();  // uniform in [0, 1)

    std::vector<Particle> _particles;
    bool _playing = false;
    double _cycleTime = 0;
    bool _freshCycle = true;
    double _emitCarry = 0;  // double: a whole second of 1/60 s frames must add up to the rate
    uint64_t _rngState = 0x9E3779B97F4A7C15ull;  // own stream, so effects never shift the game's random draws
    friend class RenderRegistry;
    friend struct SwapList;
    size_t _registryIndex = static_cast<size_t>(-1);
};

}  // namespace engine
