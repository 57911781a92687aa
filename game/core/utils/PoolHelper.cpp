#include "game/core/utils/PoolHelper.h"

#include "engine/pool/PoolSystem.h"

namespace game {

std::string PoolHelper::PoolName(Pool pool, const std::string& objectName) {
    if (pool != Pool::None) return std::string(NameOf(pool));
    return objectName.substr(0, objectName.find('('));
}

engine::Transform* PoolHelper::Spawn(const engine::Template& obj, Pool pool) {
    return Spawn(obj, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, pool);
}

engine::Transform* PoolHelper::Spawn(const engine::Template& obj, engine::GameObject* parent, Pool pool) {
    return Spawn(obj, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent, pool);
}

engine::Transform* PoolHelper::Spawn(const engine::Template& obj, const glm::vec3& position,
                                     const glm::quat& rotation, Pool pool) {
    return Spawn(obj, position, rotation, nullptr, pool);
}

engine::Transform* PoolHelper::Spawn(const engine::Template& obj, const glm::vec3& position,
                                     const glm::quat& rotation, engine::GameObject* parent, Pool pool) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->GetSystem<engine::PoolSystem>().Spawn(PoolName(pool, obj.name), obj, parent);
    engine::Transform& t = go->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    return &t;
}

void PoolHelper::Despawn(engine::GameObject* obj, Pool pool) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || !obj) return;
    e->GetSystem<engine::PoolSystem>().Despawn(obj, PoolName(pool, obj->GetName()));
}

}  // namespace game
