/*
 * Switches a milestone's claimed mark and, on Claim, also plays a bounce and calls onClaim if one
 * is set.
 */
#include "game/hub/LuckyWheelProgressReward.h"

#include "engine/tween/Tween.h"

namespace game {

void LuckyWheelProgressReward::Claim() {
    SetClaimed(true);
    if (auto* c = rewardContainer.Get()) {
        engine::Tween::KillTweensOf(c->GetTransform());
        // Two yoyo loops scale up and back again.
        engine::Tween::Scale(c->GetTransform(), 1.1f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    }
    if (onClaim) onClaim();
}

void LuckyWheelProgressReward::SetClaimed(bool value) {
    if (auto* c = claimed.Get()) c->SetActive(value);
}

}  // namespace game
