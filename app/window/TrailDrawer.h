// Draws each trail as a camera-facing ribbon that narrows and fades towards its oldest point.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/window/StreamBuffer.h"
#include "app/window/UnlitProgram.h"
#include "engine/core/Engine.h"
#include "engine/render/TrailRenderer.h"

namespace app {

using TrailVertex = UnlitVertex;

class TrailDrawer {
public:
    void Init(UnlitProgram& unlit);
    // Returns how many trails were drawn.
    int Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& eye);

    // Appends the ribbon's triangles (two per segment) for a trail seen from eye.
    static void BuildRibbon(const engine::TrailRenderer& trail, const glm::vec3& eye,
                            std::vector<TrailVertex>& out);

private:
    UnlitProgram* _unlit = nullptr;
    StreamBuffer _buffer;
    std::vector<TrailVertex> _vertices;
};

}  // namespace app
