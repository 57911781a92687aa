// Fills the view with the scene's sky: a gradient from the zenith down to the horizon, and on
// below it, seen through the camera's own lens.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/window/StreamBuffer.h"
#include "app/window/UnlitProgram.h"
#include "engine/render/Atmosphere.h"

namespace app {

class SkyDrawer {
public:
    SkyDrawer() = default;
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    void Init(UnlitProgram& unlit);
    // Covers the bound target without touching its depth; the shapes drawn after stand in front.
    void Draw(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye);

    // The sky's colour along a world direction.
    static glm::vec3 ColourAlong(const engine::Atmosphere& sky, const glm::vec3& direction);
    // The corners of a grid over the whole view at the far plane, in clip space, row by row from
    // the bottom, each coloured by the sky along the ray through it: fine enough that the gradient
    // between corners is smooth.
    static void BuildView(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye,
                          std::vector<UnlitVertex>& out);
    // The grid's triangles, as indices into its corners.
    static std::vector<uint16_t> GridTriangles();

private:
    UnlitProgram* _unlit = nullptr;
    StreamBuffer _buffer;
    GLuint _indices = 0;
    GLsizei _indexCount = 0;
    std::vector<UnlitVertex> _vertices;
};

}  // namespace app
