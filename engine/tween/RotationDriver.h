// Tweens a scene object's rotation (world or local) towards euler angles, in one of the rotate modes.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class GameObject;

class RotationDriver final : public TweenDriver {
public:
    // eulerDegrees: the target orientation (Shortest, Full) or the turn to add (Add).
    RotationDriver(GameObject& object, glm::vec3 eulerDegrees, RotateMode mode, bool local);

    bool Begin(bool relative) override;
    bool Apply(double eased, int64_t loop) override;
    double Distance() const override;

private:
    glm::quat Get() const;
    void Set(const glm::quat& q) const;

    Ref<GameObject> _object;
    glm::vec3 _euler;
    RotateMode _mode;
    bool _local;
    // Shortest
    glm::quat _start{1, 0, 0, 0};
    glm::quat _delta{1, 0, 0, 0};  // end = delta * start
    glm::quat _loopBase{1, 0, 0, 0};
    int64_t _loopBaseIndex = 0;
    // Full
    glm::vec3 _startEuler{0};
    glm::vec3 _changeEuler{0};
    // Add: the part of the turn written so far
    double _applied = 0;
};

}  // namespace engine
