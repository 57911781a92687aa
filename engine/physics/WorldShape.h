// A collider's shape placed in the world, and the geometry the physics system needs of it:
// bounds, contact (overlap with a push-out direction and depth) and ray hits.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

// How to move the first shape, along normal by depth, to stop it overlapping the second.
struct Contact {
    glm::vec3 normal{0, 1, 0};
    float depth = 0;
};

struct WorldShape {
    // Spheres and capsules are rounded segments (a sphere's segment is a single point).
    enum class Kind { Rounded, Box };
    Kind kind = Kind::Rounded;
    glm::vec3 a{0.0f};            // rounded: segment start; box: centre
    glm::vec3 b{0.0f};            // rounded: segment end
    float radius = 0;             // rounded only
    glm::mat3 axes{1.0f};         // box: unit axes as columns
    glm::vec3 halfExtents{0.0f};  // box: along its axes

    static WorldShape Sphere(const glm::vec3& centre, float radius);
    static WorldShape Capsule(const glm::vec3& p0, const glm::vec3& p1, float radius);
    static WorldShape Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& halfExtents);

    Bounds ComputeBounds() const;
    void Translate(const glm::vec3& delta) {
        a += delta;
        b += delta;
    }
    // True when the shapes touch or overlap; contact says how to push this shape out of other.
    bool FindContact(const WorldShape& other, Contact& contact) const;
    bool Overlaps(const WorldShape& other) const {
        Contact unused;
        return FindContact(other, unused);
    }
    // Where a ray from outside first enters the shape, within maxDistance. direction is unit
    // length. A ray that starts inside the shape does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
};

}  // namespace engine
