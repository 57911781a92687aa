// A pet skill that doubles one of the pet's values for `timeSkillMaintain` seconds and shows an effect
// meanwhile; the cooldown counts again from the end of the skill.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class PetBoostSkill : public PetBase {
public:
    engine::Ref<engine::GameObject> effect;
    float timeSkillMaintain = 5;
    float timeCountMaintain = 0;

    bool SkillActive() const { return timeCountMaintain > 0; }
    void EndSkill();

protected:
    void Update() override;
    void UseSkill() override;
    // The boost while the skill runs, 1 otherwise.
    float Boost() const { return SkillActive() ? 2.0f : 1.0f; }
};

}  // namespace game
