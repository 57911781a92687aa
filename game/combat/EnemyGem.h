// A gem pickup placed in a scene: after a moment it flies to just above the player and is gone.
#pragma once

#include "engine/core/Routine.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class EnemyGem : public QVBehaviour {
public:
    static constexpr float kWaitSeconds = 1.0f;

    float timeMove = 0.2f;
    engine::Ref<engine::GameObject> player;

protected:
    void Start() override;

private:
    engine::Routine FlyToPlayer();
};

}  // namespace game
