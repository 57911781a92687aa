// Spins decor about its own right direction at a fixed rate of scaled time.
#pragma once

#include <glm/glm.hpp>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class RotateObject : public QVBehaviour {
public:
    static constexpr float kDegreesPerSecond = 200.0f;

    glm::vec3 rotationAxis{1, 1, 1};        // not read
    engine::Ref<engine::GameObject> point;  // not read

protected:
    void Update() override;
};

}  // namespace game
