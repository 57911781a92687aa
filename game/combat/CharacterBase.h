// A fighter with hit points: the immortality flag, the death step and the timed removal of the body.
#pragma once

#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/AgentBase.h"
#include "game/combat/Health.h"

namespace game {

class CharacterBase : public AgentBase {
public:
    static constexpr float kRemovalExtraSeconds = 0.7f;

    float timeToDeactive = 1.0f;
    engine::Ref<engine::ParticleEmitter> effectDie;
    engine::Ref<engine::GameObject> effectTrans;  // when set, the death-effect step runs
    engine::Ref<Health> health;

    bool IsImmortal() const { return _isImmortal; }
    void SetImmortal(bool immortal) { _isImmortal = immortal; }
    bool IsDie() const;
    // Reached through health.OnDead.
    virtual void Dead();
    // Animation event at the end of the death animation.
    virtual void OnEndDeath();
    engine::MeshRenderer* GetSkin() const;
    // Binds Dead to the health's death callback when nothing is bound yet.
    void BindDeath();
    void UnbindDeath();

protected:
    void Awake() override;
    void Update() override;
    engine::Routine DelayForDeactive();
    // The death every fighter shares: no target, stand still, play the death.
    void BaseDead();

private:
    bool _isImmortal = false;
};

}  // namespace game
