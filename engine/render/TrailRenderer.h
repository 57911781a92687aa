// A ribbon left behind a moving object: recent positions, each fading out after `time` seconds.
#pragma once

#include <deque>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position{0};
        float birth = 0;  // trail clock when the point was laid
    };

    float time = 0.5f;        // seconds a point lasts
    float startWidth = 0.2f;  // at the head (the object)
    float endWidth = 0.0f;    // at the oldest point
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;  // a new point only after moving this far
    bool emitting = true;

    // Records the object's position after this frame's movement.
    void LateUpdate() override;
    // Moving while disabled (a pooled object placed elsewhere) must not draw a streak on return.
    void OnDisable() override;
    void OnEnable() override;

    // Ages the trail by dt and lays a point at head when it moved far enough (LateUpdate calls this).
    void Advance(float dt, const glm::vec3& head);
    void Clear() { _points.clear(); }

    // Oldest first; the head (the object's current position) follows the last point.
    const std::deque<Point>& Points() const { return _points; }
    const glm::vec3& Head() const { return _head; }
    float Clock() const { return _clock; }
    // 0 at the head, 1 for a point about to expire.
    float AgeFraction(const Point& p) const;

private:
    std::deque<Point> _points;
    glm::vec3 _head{0};
    float _clock = 0;
    friend class RenderRegistry;
    friend struct SwapList;
    size_t _registryIndex = static_cast<size_t>(-1);
};

}  // namespace engine
