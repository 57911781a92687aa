// The unicorn pet: its skill heals the living avatar by a twentieth of its armour-scaled maximum
// health, rounded up.
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "game/combat/PetBase.h"

namespace game {

class Unicorn : public PetBase {
public:
    static constexpr double kHealDivisor = 20;

    engine::Ref<engine::ParticleEmitter> effectHeal;

    // What one skill heals at the saved stats.
    double HealAmount();

protected:
    void UseSkill() override;
};

}  // namespace game
