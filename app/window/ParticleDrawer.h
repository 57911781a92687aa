// Draws every live particle as a round camera-facing billboard, blended or glowing.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/window/Gl.h"
#include "app/window/ShaderProgram.h"
#include "engine/core/Engine.h"

namespace app {

class ParticleDrawer {
public:
    ParticleDrawer() = default;
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    bool Init(std::string& error);
    // Returns how many particles were drawn. Expects depth testing on and depth writes off.
    int Draw(engine::Engine& engine, const glm::mat4& viewProj, const glm::vec3& camRight,
             const glm::vec3& camUp);

private:
    struct Sprite {
        glm::vec3 position;
        float size;
        glm::vec4 color;
    };
    void Flush(std::vector<Sprite>& sprites);

    ShaderProgram _shader;
    GLuint _vao = 0, _quad = 0, _instances = 0;
    std::vector<Sprite> _blended, _additive;
};

}  // namespace app
