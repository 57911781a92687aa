// Spins its object about one local axis at a steady speed.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/core/config/RotateAxis.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class AutoRotate : public QVBehaviour {
public:
    RotateAxis axis = RotateAxis::Z;
    float speed = 0;  // degrees per scaled second

    void Update() override;

private:
    float _newValue = 0;  // degrees, kept within one turn
    // The angles last written, so a turn past 90 degrees is not read back as a flipped set of
    // angles; used while nothing else has rotated the object since.
    glm::vec3 _writtenAngles{0.0f};
    glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasWritten = false;
};

}  // namespace game
