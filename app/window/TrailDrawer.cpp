#include "app/window/TrailDrawer.h"

#include "engine/render/RenderRegistry.h"

namespace app {

void TrailDrawer::Init(UnlitProgram& unlit) {
    _unlit = &unlit;
    UnlitProgram::InitBuffer(_buffer);
}

void TrailDrawer::BuildRibbon(const engine::TrailRenderer& trail, const glm::vec3& eye,
                              std::vector<TrailVertex>& out) {
    // Oldest first, then the head where the object is now.
    struct Node {
        glm::vec3 p;
        float age;  // 0 head .. 1 oldest
    };
    std::vector<Node> nodes;
    for (const auto& pt : trail.Points()) nodes.push_back(Node{pt.position, trail.AgeFraction(pt)});
    if (nodes.empty() || glm::distance(nodes.back().p, trail.Head()) > 1e-5f)
        nodes.push_back(Node{trail.Head(), 0});
    if (nodes.size() < 2) return;

    std::vector<glm::vec3> left, right;
    std::vector<glm::vec4> colors;
    for (size_t i = 0; i < nodes.size(); ++i) {
        glm::vec3 prev = nodes[i > 0 ? i - 1 : i].p, next = nodes[i + 1 < nodes.size() ? i + 1 : i].p;
        glm::vec3 along = next - prev;
        glm::vec3 toEye = eye - nodes[i].p;
        glm::vec3 side = glm::cross(along, toEye);
        float len = glm::length(side);
        side = len > 1e-6f ? side / len : glm::vec3(0);
        float width = glm::mix(trail.startWidth, trail.endWidth, nodes[i].age);
        left.push_back(nodes[i].p - side * width * 0.5f);
        right.push_back(nodes[i].p + side * width * 0.5f);
        colors.push_back(glm::mix(trail.startColor, trail.endColor, nodes[i].age));
    }
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const glm::vec2 uv = UnlitProgram::SolidUv();
        TrailVertex a{left[i], uv, colors[i]}, b{right[i], uv, colors[i]};
        TrailVertex c{left[i + 1], uv, colors[i + 1]}, d{right[i + 1], uv, colors[i + 1]};
        out.insert(out.end(), {a, b, d, a, d, c});
    }
}

int TrailDrawer::Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& eye) {
    _vertices.clear();
    int drawn = 0;
    for (engine::TrailRenderer* t : engine::RenderRegistry::Of(engine).Trails()) {
        if (!t->IsEnabled()) continue;
        size_t before = _vertices.size();
        BuildRibbon(*t, eye, _vertices);
        if (_vertices.size() > before) ++drawn;
    }
    if (_vertices.empty()) return 0;
    _unlit->UseWithSprite(viewProj);
    _buffer.Upload(_vertices.data(), _vertices.size() * sizeof(TrailVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    return drawn;
}

}  // namespace app
