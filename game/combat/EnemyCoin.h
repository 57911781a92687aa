// A coin pickup placed in a scene: after a moment it flies to the player and is gone.
#pragma once

#include "game/combat/PlayerPickup.h"

namespace game {

class EnemyCoin : public PlayerPickup {
public:
    static constexpr float kWaitSeconds = 0.2f;

    EnemyCoin() : PlayerPickup(kWaitSeconds, 0.25f, glm::vec3(0.0f)) {}
};

}  // namespace game
