// A coin pickup placed in a scene: after a moment it flies to the player and is gone.
#pragma once

#include "engine/core/Routine.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class EnemyCoin : public QVBehaviour {
public:
    static constexpr float kWaitSeconds = 0.2f;

    float timeMove = 0.25f;
    engine::Ref<engine::GameObject> player;

protected:
    void Start() override;

private:
    engine::Routine FlyToPlayer();
};

}  // namespace game
