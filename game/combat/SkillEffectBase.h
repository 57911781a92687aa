// Base of every skill effect: the lifetime scaled by the game speed, the damage of one hit from the
// avatar's stats, the hits of its trigger volumes, the stop and the return to the pool.
//
// The pool rebuilds an effect from its template at every spawn, so each cast starts from the
// template's values; the enable step is the activation set-up and Start the first-frame one.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class CharacterBase;

class SkillEffectBase : public QVBehaviour, public engine::TriggerListener {
public:
    static constexpr int kPulseFrames = 2;

    double damage = 1;  // the skill level's factor on the avatar's damage
    double dmgPerTrigger = 0;
    float StopTime = 3;
    float Duration = 2;
    // Where the effect sits on the avatar when the caster carries it.
    glm::vec3 templateOffset{0.0f};

    bool IsStopped() const { return _stopped; }
    virtual void Stop();

    void OnTriggerEnter(engine::Collider& other) override;

    // The living fighter a collider belongs to, or none.
    static CharacterBase* LivingFighter(engine::Collider& c);
    // With a critical roll and the power boost.
    void SkillHit(CharacterBase& fighter);
    static void SkillHit(double amount, CharacterBase& fighter);
    // dmgPerTrigger as it stands.
    void PlainHit(CharacterBase& fighter);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void SetSpeed(float speed);
    // The subclass's own activation, after the base steps.
    virtual void Activate() {}
    // What one touch deals; the skill hit unless a member says otherwise.
    virtual void Hit(CharacterBase& fighter) { SkillHit(fighter); }
    // The base countdown; true while the effect still runs.
    bool CountDown(float dt);
    float Dt();
    // On now and off two frames later: every fighter inside is hit once.
    engine::Routine Pulse(engine::Ref<engine::Collider> volume);
    void StartPulse(engine::Collider* volume);
    // The effect's first volume, on itself or under it.
    engine::Collider* Volume();

    // Timed steps run from the per-frame step, so a game-speed change reaches the pending wait too.
    struct Step {
        float wait = 0;
        std::function<void()> act;
    };
    void Schedule(std::vector<Step> steps);
    bool Scheduled() const { return !_steps.empty(); }

private:
    engine::Routine DespawnLater(float seconds);

    void RunSchedule(float dt);

    bool _stopped = false;
    std::vector<Step> _steps;
};

}  // namespace game
