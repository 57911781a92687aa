#include "app/window/SkyDrawer.h"

namespace app {
namespace {

// One triangle that covers the screen at the far plane; each pixel finds its world direction from
// the inverse view-projection, so any lens and aspect is right.
const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    // Flat at the horizon on both sides, so no seam shows where the two gradients meet.
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.3, dir.y))
                          : mix(uHorizon, uBottom, smoothstep(0.0, 0.3, -dir.y));
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace

SkyDrawer::~SkyDrawer() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool SkyDrawer::Init(std::string& error) {
    if (!_shader.Build(kVertex, kFragment, error)) return false;
    glGenVertexArrays(1, &_vao);  // no attributes: the corners come from the vertex index
    return true;
}

void SkyDrawer::Draw(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye) {
    // Drawn after the opaque shapes, only where the depth is still clear: most of the screen is
    // ground, and those pixels are never shaded twice.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _shader.Use();
    _shader.Set("uInvViewProj", glm::inverse(viewProj));
    _shader.Set("uEye", eye);
    _shader.Set("uTop", sky.skyTop);
    _shader.Set("uHorizon", sky.skyHorizon);
    _shader.Set("uBottom", sky.skyBottom);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace app
