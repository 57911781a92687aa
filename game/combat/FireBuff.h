// A burning area: after a charge-up its volume pulses at a fixed interval, the ticks sharing the skill
// damage.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

class FireBuff : public SkillEffectBase {
public:
    float timeToDamage = 0.5f;
    float timeToActive = 1.0f;
    float timeEndDmg = 3.0f;
    float yPos = 0;
    // The charge-up's call, and the blast when the ticks begin; both once per spawn.
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr hollyCalling;
    engine::AudioClipPtr hollyExplo;

protected:
    void Start() override;
    void Update() override;
    void SetSpeed(float speed) override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }

private:
    void PlayOnce(const engine::AudioClipPtr& clip);

    float _elapsedSecond = 0;
    float _shakeTime = 0;
};

}  // namespace game
