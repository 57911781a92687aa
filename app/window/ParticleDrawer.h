// Draws every live particle as a round camera-facing billboard, blended or glowing.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/window/StreamBuffer.h"
#include "app/window/UnlitProgram.h"
#include "engine/core/Engine.h"

namespace app {

class ParticleDrawer {
public:
    void Init(UnlitProgram& unlit);
    // Returns how many particles were drawn. Expects depth testing on and depth writes off.
    int Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& camRight,
             const glm::vec3& camUp);

    // Appends the two triangles of a billboard of size across at centre, facing along right × up.
    static void AddBillboard(const glm::vec3& centre, float size, const glm::vec4& color,
                             const glm::vec3& right, const glm::vec3& up, std::vector<UnlitVertex>& out);

private:
    UnlitProgram* _unlit = nullptr;
    StreamBuffer _buffer;
    std::vector<UnlitVertex> _blended, _additive;
};

}  // namespace app
