// Reads a local-to-world matrix the way colliders need it: the world point of a local point and
// the unit direction and stretch of each local axis.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct ShapeScale {
    explicit ShapeScale(const glm::mat4& m) : matrix(m) {
        for (int k = 0; k < 3; ++k) {
            glm::vec3 column(m[k]);
            stretch[k] = glm::length(column);
            axes[k] = stretch[k] > 1e-6f ? column / stretch[k] : glm::vec3(k == 0, k == 1, k == 2);
        }
    }
    glm::vec3 Point(const glm::vec3& local) const { return glm::vec3(matrix * glm::vec4(local, 1)); }
    float Largest() const { return glm::max(stretch.x, glm::max(stretch.y, stretch.z)); }

    glm::mat4 matrix;
    glm::mat3 axes{1.0f};
    glm::vec3 stretch{1.0f};
};

}  // namespace engine
