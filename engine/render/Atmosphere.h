// The air of a scene: the sky drawn behind everything, from the zenith down to the horizon, and
// the fog that fades distant shapes into the horizon's colour.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

class Atmosphere : public Component {
public:
    glm::vec3 skyTop{0.30f, 0.52f, 0.86f};
    glm::vec3 skyHorizon{0.78f, 0.86f, 0.94f};
    // Below the horizon (seen only past the ground's edge).
    glm::vec3 skyBottom{0.55f, 0.60f, 0.66f};
    bool fog = true;
    glm::vec3 fogColor{0.78f, 0.86f, 0.94f};
    float fogStart = 25.0f;  // metres from the camera where the fog begins
    float fogEnd = 70.0f;    // and where it hides everything

    // The first enabled atmosphere of the scene, or nullptr (the camera's background is then flat).
    static Atmosphere* Main(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
