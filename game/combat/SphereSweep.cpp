/*
 * Turns the unscaled time since activation into a fraction from 0 to 1 and passes it, with the
 * sphere volume, to the derived class on every update.
 */
#include "game/combat/SphereSweep.h"

#include <algorithm>

namespace game {

void SphereSweep::Activate() {
    _elapsed = 0;
}

void SphereSweep::Update() {
    SkillEffectBase::Update();
    _elapsed += GetEngine().GetTime().unscaledDeltaTime;
    // A timeMove of zero or less counts as a finished sweep, which also avoids dividing by zero.
    const float t = timeMove > 0 ? std::min(_elapsed / timeMove, 1.0f) : 1.0f;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(Volume())) Sweep(*sphere, t);
}

void SphereSweep::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeMove /= speed;
}

}  // namespace game
