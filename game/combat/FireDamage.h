// A burning patch: each fighter that walks in is hit a moment later, if it still lives.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class FireDamage : public SkillEffectBase {
public:
    static constexpr float kHitDelay = 0.2f;

    glm::vec3 pos{0.0f};  // local offset taken on the first frame
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }

private:
    engine::Routine HitLater(engine::Ref<CharacterBase> fighter);
};

}  // namespace game
