// A ground slam: one pulse of its volume at the spawn, a sound and a camera shake.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class Earthquake : public SkillEffectBase {
public:
protected:
    void Activate() override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }
};

}  // namespace game
