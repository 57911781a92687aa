// The avatar's object templates (one model per armor tier: a capsule of its own colour with a sword
// on the back and in the hand, a health bar and its name), the weapon models per tier, and the
// per-scene spawner that puts them into a scene.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/CharacterManager.h"

namespace content {

class AvatarTemplates {
public:
    static constexpr float kStageAttackSeconds = 1.0f;  // the pacing model's one swing a second
    static constexpr float kStageRange = 1.6f;
    static constexpr float kStageSpeed = 5.0f;
    static constexpr float kRespawnSeconds = 2.0f;

    // The stage avatar (auto-fight) or the hub, duel and date avatar (stick control), tier `tier`.
    static engine::Template Stage(int tier);
    static engine::Template Hub(int tier);
    static engine::Template Weapon(int tier);
    // Gives the configured weapon models their builders, by tier.
    static void AttachWeaponBuilders();
    // A spawner for the running scene: its models per armor tier, its spawn point (moved to the first
    // of `spots` when there is one) and the camera anchor.
    static game::CharacterManager* AddCharacterManager(engine::Engine& engine, bool stage,
                                                       const std::vector<engine::GameObject*>& spots);
};

}  // namespace content
