// A flat fan in the x-z plane (a field-of-view wedge) built into mesh buffers.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class FOVMeshCreator : public QVBehaviour {
public:
    float angle = 45;  // half the opening, degrees
    glm::vec4 mat{1.0f};
    float radius = 1;
    float segments = 10;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;

    // One triangle per segment: the centre, the point at a + s, the point at a, from a = 90 - angle
    // in steps of s = 2 angle / segments; normals up, each uv its (x, z).
    void BuildMesh();
};

}  // namespace game
