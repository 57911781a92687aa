// A shield around the avatar that hits what touches it; the avatar is immune until it goes.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class Shield : public SkillEffectBase {
public:
protected:
    void Activate() override;
    void OnDisable() override;
};

}  // namespace game
