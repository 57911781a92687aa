// Triangle meshes of the primitive shapes, built on the CPU in the sizes MeshRenderer documents.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace app {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles

    // segments: around the axis; ringInner only for Ring.
    static PrimitiveMesh Build(engine::PrimitiveShape shape, int segments = 32, float ringInner = 0.4f);
    static PrimitiveMesh Box();
    static PrimitiveMesh Sphere(int segments);
    static PrimitiveMesh Capsule(int segments);
    static PrimitiveMesh Cylinder(int segments);
    static PrimitiveMesh Plane();
    static PrimitiveMesh Cone(int segments);
    static PrimitiveMesh Ring(int segments, float innerRadius);
};

}  // namespace app
