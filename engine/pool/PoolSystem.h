// Object pools, one per template name: spawning reuses despawned objects instead of making new ones.
//
// A spawn always hands out an object built fresh from the template: a reused object first loses
// every component and child it had, then the template's builder runs on it again. So whatever a
// previous life changed (fields, transform, added components) is gone, and old handles to its
// components report dead, while handles to the object itself stay valid, as with any pool.
// Components and children of a despawned object are destroyed at the end of the frame, so an
// object becomes reusable from the next frame on; a spawn in between builds a new object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PoolSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Pools; }
    explicit PoolSystem(Engine& engine) : _engine(engine) {}

    // Takes an object from the pool named after the template (or makes one), builds it from the
    // template under `parent` (the active scene's root when null), activates it so its creation
    // and enable hooks run, then calls OnSpawned on its components. The caller places it afterwards.
    GameObject* Spawn(const Template& t, GameObject* parent = nullptr);
    GameObject* Spawn(const std::string& poolName, const Template& t, GameObject* parent = nullptr);

    // Calls OnDespawned on the object's components, deactivates it and returns it to the pool it
    // came from (or to `poolName`). Despawning an object that is already back in a pool does
    // nothing; an object that no pool handed out is destroyed, with a warning in the log.
    void Despawn(GameObject* object);
    void Despawn(GameObject* object, const std::string& poolName);

    // Handed out by a pool and not despawned since.
    bool IsSpawned(const GameObject* object) const;
    size_t CountSpawned(const std::string& poolName) const;
    size_t CountDespawned(const std::string& poolName) const;

    void OnObjectDestroyed(Object& object) override;

private:
    struct Entry {
        Ref<GameObject> object;
        std::string pool;
        bool spawned = false;
    };

    GameObject* TakeReusable(const std::string& poolName, GameObject* parent);
    void Rebuild(GameObject& go, const Template& t, GameObject* parent);
    void DespawnEntry(Entry& entry, GameObject& go, const std::string& poolName);
    static void CollectAwokenComponents(GameObject& root, std::vector<Ref<Component>>& out);

    Engine& _engine;
    std::unordered_map<uint64_t, Entry> _entries;                  // by instance id
    std::unordered_map<std::string, std::vector<uint64_t>> _idle;  // despawned ids per pool, oldest first
};

}  // namespace engine
