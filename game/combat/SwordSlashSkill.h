// A slash with a fixed list of hits that share the skill damage, and an optional hit at the spawn.
#pragma once

#include <vector>

#include "game/combat/DamageSkill.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

class SwordSlashSkill : public SkillEffectBase {
public:
    std::vector<DamageSkill> dmgSkill;
    bool dmgOnActive = true;

protected:
    void Activate() override;
    void SetSpeed(float speed) override;
};

}  // namespace game
