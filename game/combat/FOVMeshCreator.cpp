/*
 * Rebuilds the buffers from empty as separate triangles that share no vertices, so each index is
 * simply its vertex's position in the list.
 */
#include "game/combat/FOVMeshCreator.h"

#include <cmath>

namespace game {

void FOVMeshCreator::BuildMesh() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    triangles.clear();
    const int count = segments > 0 ? static_cast<int>(segments) : 0;
    // With angle 45 and 10 segments the step is 9 degrees, and the fan runs from 45 to 135
    // degrees, centred on +z.
    const float step = 2 * angle / segments;
    auto at = [this](float degrees) {
        const float a = glm::radians(degrees);
        return glm::vec3(radius * std::cos(a), 0, radius * std::sin(a));
    };
    for (int k = 0; k < count; ++k) {
        const float a = 90 - angle + static_cast<float>(k) * step;
        for (const glm::vec3& v : {glm::vec3(0.0f), at(a + step), at(a)}) {
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(v);
            normals.emplace_back(0, 1, 0);
            uvs.emplace_back(v.x, v.z);
        }
    }
}

}  // namespace game
