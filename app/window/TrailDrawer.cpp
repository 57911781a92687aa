#include "app/window/TrailDrawer.h"

#include <cstddef>

#include "engine/render/RenderRegistry.h"

namespace app {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

bool TrailDrawer::Init(std::string& error) {
    if (!_shader.Build(kVertex, kFragment, error)) return false;
    _buffer.Init(sizeof(TrailVertex),
                 {{3, offsetof(TrailVertex, position)}, {4, offsetof(TrailVertex, color)}});
    return true;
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
        TrailVertex a{left[i], colors[i]}, b{right[i], colors[i]};
        TrailVertex c{left[i + 1], colors[i + 1]}, d{right[i + 1], colors[i + 1]};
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
    _shader.Use();
    _shader.Set("uViewProj", viewProj);
    _buffer.Upload(_vertices.data(), _vertices.size() * sizeof(TrailVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    return drawn;
}

}  // namespace app
