// A front to the engine's object pools that picks the pool by name.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/config/Pool.h"

namespace game {

class PoolHelper {
public:
    // An instance of `obj` from the pool `pool` names (for None, the template's own name), placed
    // at the world origin with no rotation, or at the given position and rotation; nullptr
    // without a running engine.
    static engine::Transform* Spawn(const engine::Template& obj, Pool pool = Pool::None);
    static engine::Transform* Spawn(const engine::Template& obj, engine::GameObject* parent,
                                    Pool pool = Pool::None);
    static engine::Transform* Spawn(const engine::Template& obj, const glm::vec3& position,
                                    const glm::quat& rotation, Pool pool = Pool::None);
    static engine::Transform* Spawn(const engine::Template& obj, const glm::vec3& position,
                                    const glm::quat& rotation, engine::GameObject* parent,
                                    Pool pool = Pool::None);

    // Back to the pool `pool` names; for None, the instance's name up to its first "(", so a
    // "Name(Clone)" goes back to the pool of the template "Name".
    static void Despawn(engine::GameObject* obj, Pool pool = Pool::None);

    static std::string PoolName(Pool pool, const std::string& objectName);
};

}  // namespace game
