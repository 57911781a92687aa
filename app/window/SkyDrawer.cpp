#include "app/window/SkyDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace app {
namespace {

// Rows and columns of the grid over the view: the gradient bends only near the horizon, where a
// row spans a few pixels of it at phone sizes.
constexpr int kRows = 48;
constexpr int kColumns = 4;

}  // namespace

SkyDrawer::~SkyDrawer() {
    if (_indices) glDeleteBuffers(1, &_indices);
}

void SkyDrawer::Init(UnlitProgram& unlit) {
    _unlit = &unlit;
    UnlitProgram::InitBuffer(_buffer);
    const std::vector<uint16_t> triangles = GridTriangles();
    _indexCount = static_cast<GLsizei>(triangles.size());
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(uint16_t)),
                 triangles.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

std::vector<uint16_t> SkyDrawer::GridTriangles() {
    std::vector<uint16_t> out;
    auto at = [](int column, int row) { return static_cast<uint16_t>(row * (kColumns + 1) + column); };
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            out.insert(out.end(), {at(column, row), at(column + 1, row), at(column + 1, row + 1),
                                   at(column, row), at(column + 1, row + 1), at(column, row + 1)});
    return out;
}

glm::vec3 SkyDrawer::ColourAlong(const engine::Atmosphere& sky, const glm::vec3& direction) {
    const float up = glm::normalize(direction).y;
    // Flat at the horizon on both sides, so no seam shows where the two gradients meet.
    return up >= 0 ? glm::mix(sky.skyHorizon, sky.skyTop, glm::smoothstep(0.0f, 0.3f, up))
                   : glm::mix(sky.skyHorizon, sky.skyBottom, glm::smoothstep(0.0f, 0.3f, -up));
}

void SkyDrawer::BuildView(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye,
                          std::vector<UnlitVertex>& out) {
    // Each corner finds its world direction from the inverse view-projection, so any lens and
    // aspect is right.
    const glm::mat4 inverse = glm::inverse(viewProj);
    auto corner = [&](int column, int row) {
        glm::vec2 ndc(static_cast<float>(column) / kColumns * 2 - 1, static_cast<float>(row) / kRows * 2 - 1);
        glm::vec4 far = inverse * glm::vec4(ndc, 1, 1);
        glm::vec3 colour = ColourAlong(sky, glm::vec3(far) / far.w - eye);
        return UnlitVertex{glm::vec3(ndc, 1), UnlitProgram::SolidUv(), glm::vec4(colour, 1)};
    };
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column <= kColumns; ++column) out.push_back(corner(column, row));
}

void SkyDrawer::Draw(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye) {
    // Drawn after the opaque shapes, only where the depth is still clear: most of the screen is
    // ground, and those pixels are never shaded twice. It blends as the trails and particles do
    // (opaque, it covers what is under it), so the driver's code for them serves it too.
    _vertices.clear();
    BuildView(sky, viewProj, eye, _vertices);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _unlit->UseWithSprite(glm::mat4(1.0f));
    _buffer.Upload(_vertices.data(), _vertices.size() * sizeof(UnlitVertex));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);  // kept by the buffer's vertex array
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace app
