// The cat pet: its skill is an animation only.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class Cat : public PetBase {
protected:
    void UseSkill() override {
        if (auto* an = animator.Get()) an->SetTrigger("Skill");
    }
};

}  // namespace game
