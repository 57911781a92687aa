#include "game/combat/PetBoostSkill.h"

namespace game {

void PetBoostSkill::UseSkill() {
    if (auto* fx = effect.Get()) fx->SetActive(true);
    timeCountMaintain = timeSkillMaintain;
    if (!SkillActive()) {
        EndSkill();
        return;
    }
    RefreshBoosts();
}

void PetBoostSkill::Update() {
    const float dt = GetEngine().GetTime().deltaTime;
    PetStep(dt);
    if (doShow || !SkillActive()) return;
    timeCountMaintain -= dt;
    // A fixed step can land exactly on 0; that ends the skill too.
    if (timeCountMaintain <= 0) EndSkill();
}

void PetBoostSkill::EndSkill() {
    timeToUseSkill = 0;
    timeCountMaintain = 0;
    if (auto* fx = effect.Get()) fx->SetActive(false);
    RefreshBoosts();
}

}  // namespace game
