// Reads and writes one channel of a scene object's transform for a tween, and knows when the object is gone.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class TransformChannel {
    Position,       // world position
    LocalPosition,  // position in the parent's space
    LocalScale,
};

struct TransformAccess {
    TransformAccess(GameObject& object, TransformChannel channel);
    bool Alive() const;
    glm::vec3 Get() const;
    void Set(const glm::vec3& value) const;

    Ref<GameObject> object;
    TransformChannel channel;
};

// One axis (0 x, 1 y, 2 z) of a channel; the other axes stay free for other tweens.
struct TransformAxisAccess {
    TransformAxisAccess(GameObject& object, TransformChannel channel, int axis);
    bool Alive() const { return whole.Alive(); }
    float Get() const { return whole.Get()[axis]; }
    void Set(float value) const;

    TransformAccess whole;
    int axis;
};

}  // namespace engine
