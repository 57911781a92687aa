// Draws its object as a primitive shape of one colour; the front end reads it, headless runs ignore it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

// Unit shapes, centred on the object's origin, sized by its scale:
//   Box       1 × 1 × 1
//   Sphere    diameter 1
//   Capsule   height 2 (end to end), radius 0.5, along Y
//   Cylinder  height 2, radius 0.5, along Y
//   Plane     10 × 10 in XZ, facing +Y
//   Cone      height 1, base radius 0.5, base at y = -0.5, tip at y = +0.5
//   Ring      flat annulus in XZ facing +Y, outer radius 0.5, inner radius ringInnerRadius
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Cone, Ring };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveShape s, glm::vec4 c = glm::vec4(1)) : shape(s), color(c) {}

    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec4 color{1.0f};  // alpha below 1 draws it blended, after the opaque shapes
    bool castShadows = true;
    bool receiveShadows = true;
    bool unlit = false;            // flat colour, no lighting (markers, glows)
    float ringInnerRadius = 0.4f;  // Ring only, clamped to [0, 0.5)
    // Above 0: a checker of square tiles this many metres wide in world X and Z, alternating
    // color and tileColor, with a thin seam between tiles (grounds and floors).
    float tileSize = 0.0f;
    glm::vec4 tileColor{0.8f, 0.8f, 0.8f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;
    friend struct SwapList;
    size_t _registryIndex = static_cast<size_t>(-1);
};

}  // namespace engine
