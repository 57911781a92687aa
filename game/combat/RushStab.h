// The thrust of the dash: its volume hits what the avatar runs through.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class RushStab : public SkillEffectBase {
public:
protected:
    void Activate() override;
};

}  // namespace game
