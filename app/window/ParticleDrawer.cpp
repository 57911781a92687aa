#include "app/window/ParticleDrawer.h"

#include <cstddef>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"

namespace app {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPosSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aPosSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aPosSize.w * 0.5;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a <= 0.002) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace

ParticleDrawer::~ParticleDrawer() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    GLuint buffers[2] = {_quad, _instances};
    glDeleteBuffers(2, buffers);
}

bool ParticleDrawer::Init(std::string& error) {
    if (!_shader.Build(kVertex, kFragment, error)) return false;
    const float corners[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_quad);
    glBindBuffer(GL_ARRAY_BUFFER, _quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<void*>(offsetof(Sprite, position)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<void*>(offsetof(Sprite, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

void ParticleDrawer::Flush(std::vector<Sprite>& sprites) {
    if (sprites.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(Sprite)), sprites.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(sprites.size()));
}

int ParticleDrawer::Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& camRight,
                         const glm::vec3& camUp) {
    _blended.clear();
    _additive.clear();
    for (engine::ParticleEmitter* e : engine::RenderRegistry::Of(engine).Emitters()) {
        if (!e->IsEnabled()) continue;
        auto& out = e->additive ? _additive : _blended;
        for (const auto& p : e->Particles()) {
            float size = e->SizeOf(p);
            glm::vec4 color = e->ColorOf(p);
            if (size <= 0 || color.a <= 0) continue;
            out.push_back(Sprite{e->WorldPositionOf(p), size, color});
        }
    }
    int drawn = static_cast<int>(_blended.size() + _additive.size());
    if (drawn == 0) return 0;
    _shader.Use();
    _shader.Set("uViewProj", viewProj);
    _shader.Set("uRight", camRight);
    _shader.Set("uUp", camUp);
    glBindVertexArray(_vao);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Flush(_blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    Flush(_additive);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return drawn;
}

}  // namespace app
