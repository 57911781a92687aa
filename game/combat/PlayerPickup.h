// A pickup placed in a scene that, after a moment, flies to the player (or just above it) and is gone.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PlayerPickup : public QVBehaviour {
public:
    float timeMove;
    engine::Ref<engine::GameObject> player;

protected:
    // waitSeconds and timeMove are at game speed 1; the flight ends lift above the player's feet.
    PlayerPickup(float waitSeconds, float timeMove, glm::vec3 lift)
        : timeMove(timeMove), _waitSeconds(waitSeconds), _lift(lift) {}
    void Start() override;

private:
    engine::Routine FlyToPlayer();

    float _waitSeconds;
    glm::vec3 _lift;
};

}  // namespace game
