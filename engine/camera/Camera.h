// The real camera a scene is rendered through; virtual cameras steer it.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;

    // World to camera, looking down the object's +Z with +Y up.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Screen point (pixels, origin bottom-left) to a world ray; and world to screen.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, float width, float height) const;

    // The enabled camera tagged "MainCamera", else the enabled one with the highest depth.
    static Camera* Main(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct SwapList;
    size_t _registryIndex = static_cast<size_t>(-1);  // place in the run's camera list
};

}  // namespace engine
