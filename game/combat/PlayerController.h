// The avatar in the hub, the duel and the date: walks where the stick points while the game lets it
// move, and keeps its pet's spots.
#pragma once

#include <vector>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class PlayerController : public QVBehaviour {
public:
    float speed = 5.0f;
    std::vector<engine::Ref<engine::GameObject>> petPos;
    engine::Ref<engine::GameObject> pet;

protected:
    void Update() override;
};

}  // namespace game
