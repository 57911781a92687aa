#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"

namespace engine {

void TrailRenderer::OnEnable() {
    RenderRegistry::Of(GetEngine()).Add(*this);
}

void TrailRenderer::OnDisable() {
    RenderRegistry::Of(GetEngine()).Remove(*this);
    Clear();
}

void TrailRenderer::LateUpdate() {
    Advance(GetEngine().GetTime().deltaTime, GetTransform().GetPosition());
}

void TrailRenderer::Advance(float dt, const glm::vec3& head) {
    if (dt > 0) _clock += dt;
    _head = head;
    while (!_points.empty() && _clock - _points.front().birth >= time) _points.pop_front();
    if (!emitting) return;
    if (_points.empty() || glm::distance(_points.back().position, head) >= minVertexDistance)
        _points.push_back(Point{head, _clock});
}

float TrailRenderer::AgeFraction(const Point& p) const {
    if (time <= 0) return 1.0f;
    return std::clamp((_clock - p.birth) / time, 0.0f, 1.0f);
}

}  // namespace engine
