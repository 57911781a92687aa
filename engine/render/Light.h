// A directional light: it shines along its object's forward (+Z) axis and casts the scene's shadows.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 0.85f;
    // Hemisphere ambient: surfaces facing up get the sky colour, those facing down the ground colour.
    glm::vec3 ambientSky{0.42f, 0.45f, 0.52f};
    glm::vec3 ambientGround{0.22f, 0.21f, 0.20f};
    bool shadows = true;
    float shadowStrength = 0.6f;   // 0: no darkening, 1: shadowed areas get ambient only
    float shadowDistance = 40.0f;  // shadows are drawn this far from the camera

    glm::vec3 Direction() const { return GetTransform().Forward(); }

    // The first enabled light of the scene, or nullptr (the renderer then uses a default sun).
    static Light* Main(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
