// Fills the view with the scene's sky: a gradient from the zenith down to the horizon, and on
// below it, seen through the camera's own lens.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "app/window/Gl.h"
#include "app/window/ShaderProgram.h"
#include "engine/render/Atmosphere.h"

namespace app {

class SkyDrawer {
public:
    SkyDrawer() = default;
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    bool Init(std::string& error);
    // Covers the bound target without touching its depth; the shapes drawn after stand in front.
    void Draw(const engine::Atmosphere& sky, const glm::mat4& viewProj, const glm::vec3& eye);

private:
    ShaderProgram _shader;
    GLuint _vao = 0;
};

}  // namespace app
