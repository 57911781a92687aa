/*
 * Simulates an effect's particles step by step. A step ages and moves the living ones, drops the
 * expired, then advances the emission cycle, which fires bursts, and turns elapsed time into a
 * fractional count of particles to spawn. Bursts, steady emission and direct Emit calls share one
 * spawn routine, which enforces the cap. Colour, size and world position are worked out from a
 * particle on request.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/RenderRegistry.h"

namespace engine {

void ParticleEmitter::Awake() {
    // Multiplying by an odd constant is one-to-one in 64 bits, so emitters with different ids
    // start from different states and do not jitter in step.
    _rngState ^= GetInstanceId() * 0xBF58476D1CE4E5B9ull;
}

void ParticleEmitter::OnEnable() {
    RenderRegistry::Of(GetEngine()).Add(*this);
    if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    RenderRegistry::Of(GetEngine()).Remove(*this);
    _playing = false;
    _particles.clear();
}

void ParticleEmitter::Update() {
    Simulate(GetEngine().GetTime().deltaTime * std::max(0.0f, simulationSpeed));
}

// Restarts the cycle but keeps living particles; the fresh flag lets a burst at time 0 fire on the
// first step.
void ParticleEmitter::Play() {
    _playing = true;
    _cycleTime = 0;
    _emitCarry = 0;
    _freshCycle = true;
}

void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

float ParticleEmitter::NextUnit() {
    // splitmix64: tiny, good enough for visual jitter.
    uint64_t z = (_rngState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24, still below
    // 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::SpawnOne() {
    if (static_cast<int>(_particles.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    // Uniform direction inside the cone: cos(theta) uniform in [cos(spread), 1].
    float cosTheta = 1.0f - NextUnit() * (1.0f - std::cos(spread));
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = NextUnit() * glm::two_pi<float>();
    glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    float speedJitter = std::clamp(speedVariation, 0.0f, 1.0f);
    // With startSpeed 2 and variation 0.5 the speed falls in [1, 3).
    float speed = startSpeed * (1.0f + speedJitter * (NextUnit() * 2.0f - 1.0f));
    float lifeJitter = std::clamp(lifetimeVariation, 0.0f, 1.0f);
    p.lifetime = std::max(0.0f, lifetime * (1.0f + lifeJitter * (NextUnit() * 2.0f - 1.0f)));
    if (worldSpace) {
        const Transform& t = GetTransform();
        p.position = t.GetPosition();
        p.velocity = t.GetRotation() * local * speed;
    } else {
        p.velocity = local * speed;
    }
    _particles.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0)) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!_playing) return;
    double emitFor = dt;
    // Worked out before AdvanceCycle moves _cycleTime: with duration 0.5, _cycleTime 0.45 and dt
    // 0.1, the last step still emits for 0.05 s.
    if (!loop) emitFor = std::max(0.0, std::min<double>(dt, duration - _cycleTime));
    AdvanceCycle(dt);
    _emitCarry += std::max(0.0f, emissionRate) * emitFor;
    // A long frame must not flood the effect: never more than the cap in one go.
    double cap = std::max(0, maxParticles);
    if (_emitCarry > cap) _emitCarry = cap;
    // The small allowance absorbs rounding of the frame times (20 per second for 0.5 s is 10).
    while (_emitCarry >= 1.0 - 1e-4) {
        _emitCarry -= 1.0;
        SpawnOne();
    }
}

void ParticleEmitter::FireBursts(double from, double to) {
    // A burst fires on the step that reaches its time; one at the very start of a cycle on the
    // cycle's first step.
    for (const Burst& b : bursts)
        if ((b.time > from || (_freshCycle && b.time >= from)) && b.time <= to) Emit(b.count);
    _freshCycle = false;
}

// The floor on the cycle length keeps the loop below finite when duration is zero or negative.
// With a 1 s looping cycle at 0.9 and dt 0.25, bursts fire for (0.9, 1], then from 0 to 0.15 with
// time 0 included, and _cycleTime ends at 0.15.
void ParticleEmitter::AdvanceCycle(double dt) {
    const double cycle = std::max(1e-3, static_cast<double>(duration));
    double from = _cycleTime, to = _cycleTime + dt;
    if (!loop) {
        FireBursts(from, std::min(to, cycle));
        _cycleTime = to;
        if (_cycleTime >= cycle) _playing = false;
        return;
    }
    // A looping effect bursts again in every cycle it runs through.
    while (to >= cycle) {
        FireBursts(from, cycle);
        from = 0;
        to -= cycle;
        _freshCycle = true;
    }
    FireBursts(from, to);
    _cycleTime = to;
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(NormalizedAge(p), 0.0f, 1.0f));
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return glm::mix(startSize, endSize, std::clamp(NormalizedAge(p), 0.0f, 1.0f));
}

glm::vec3 ParticleEmitter::WorldPositionOf(const Particle& p) const {
    if (worldSpace) return p.position;
    return glm::vec3(GetTransform().LocalToWorld() * glm::vec4(p.position, 1.0f));
}

}  // namespace engine
