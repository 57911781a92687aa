// A gem pickup placed in a scene: after a moment it flies to just above the player and is gone.
#pragma once

#include "game/combat/PlayerPickup.h"

namespace game {

class EnemyGem : public PlayerPickup {
public:
    static constexpr float kWaitSeconds = 1.0f;

    EnemyGem() : PlayerPickup(kWaitSeconds, 0.2f, glm::vec3(0, 1, 0)) {}
};

}  // namespace game
