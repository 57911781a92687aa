#include "engine/tween/TransformAccess.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TransformAccess::TransformAccess(GameObject& o, TransformChannel c) : object(&o), channel(c) {}

bool TransformAccess::Alive() const {
    return object.Get() != nullptr;
}

glm::vec3 TransformAccess::Get() const {
    GameObject* go = object.Get();
    if (!go) return glm::vec3(0);
    const Transform& t = go->GetTransform();
    switch (channel) {
        case TransformChannel::Position:
            return t.GetPosition();
        case TransformChannel::LocalPosition:
            return t.localPosition;
        case TransformChannel::LocalScale:
            return t.localScale;
    }
    return glm::vec3(0);
}

void TransformAccess::Set(const glm::vec3& value) const {
    GameObject* go = object.Get();
    if (!go) return;
    Transform& t = go->GetTransform();
    switch (channel) {
        case TransformChannel::Position:
            t.SetPosition(value);
            break;
        case TransformChannel::LocalPosition:
            t.localPosition = value;
            break;
        case TransformChannel::LocalScale:
            t.localScale = value;
            break;
    }
}

TransformAxisAccess::TransformAxisAccess(GameObject& o, TransformChannel c, int a)
    : whole(o, c), axis(std::clamp(a, 0, 2)) {}

void TransformAxisAccess::Set(float value) const {
    glm::vec3 v = whole.Get();
    v[axis] = value;
    whole.Set(v);
}

}  // namespace engine
