// The dragon pet: its skill turns to the target and breathes fire at it for a moment.
#pragma once

#include "game/combat/FireDragon.h"
#include "game/combat/PetBase.h"

namespace game {

class Dragon : public PetBase {
public:
    static constexpr float kBreathSeconds = 1.3f;  // real seconds

    engine::Ref<FireDragon> fireBlowEffect;

protected:
    void UseSkill() override;
};

}  // namespace game
