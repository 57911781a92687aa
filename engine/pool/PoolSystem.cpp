/*
 * Hands out pooled objects and takes them back, using two tables: entries keyed by instance id for
 * objects handed out, and per pool a list of despawned ids. Spawn picks a despawned object that
 * has lost its old contents, or instantiates one, then records it and runs the spawn hooks.
 * Despawning runs the despawn hooks, deactivates and empties the object and lists its id. The
 * destruction callback takes a dying object's id out of both tables.
 */
#include "engine/pool/PoolSystem.h"

#include <algorithm>

namespace engine {

GameObject* PoolSystem::Spawn(const Template& t, GameObject* parent) {
    // Pools are keyed by name alone, so templates sharing a name share a pool; Rebuild runs the
    // template passed in, whichever one built the object before.
    return Spawn(t.name, t, parent);
}

GameObject* PoolSystem::Spawn(const std::string& poolName, const Template& t, GameObject* parent) {
    GameObject* go = TakeReusable(poolName, parent);
    if (go)
        Rebuild(*go, t, parent);
    else
        go = _engine.Instantiate(t, parent);
    // Recorded before the OnSpawned calls, so a hook that despawns its own object finds a spawned
    // entry instead of taking the warn-and-destroy path.
    _entries[go->GetInstanceId()] = Entry{Ref<GameObject>(go), poolName, true};
    _engine.NotifyWhenDestroyed(*go, *this);

    std::vector<Ref<Component>> components;
    CollectAwokenComponents(*go, components);
    for (auto& ref : components)
        if (Component* c = ref.Get(); c && !c->IsDestroyRequested()) c->OnSpawned();
    return go;
}

GameObject* PoolSystem::TakeReusable(const std::string& poolName, GameObject* parent) {
    auto it = _idle.find(poolName);
    if (it == _idle.end()) return nullptr;
    auto& ids = it->second;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto entry = _entries.find(ids[i]);
        GameObject* go = entry == _entries.end() ? nullptr : entry->second.object.Get();
        if (!go || go->IsDestroyRequested()) continue;
        // What the last life left behind goes at the end of the frame it was despawned in.
        if (!go->Components().empty() || go->GetTransform().ChildCount() > 0) continue;
        // Without a parent the object must already be in the active scene: a root stays in its scene.
        if (!parent && go->GetScene() != _engine.GetActiveScene()) continue;
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        return go;
    }
    return nullptr;
}

// The resets come before the builder, so a name, tag, layer or transform that the builder sets is
// what the object keeps.
void PoolSystem::Rebuild(GameObject& go, const Template& t, GameObject* parent) {
    go.SetName(t.name + "(Clone)");
    go.SetTag("Untagged");
    go.SetLayer(0);
    Transform& tr = go.GetTransform();
    tr.SetParent(parent, false);
    tr.localPosition = glm::vec3(0.0f);
    tr.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    tr.localScale = glm::vec3(1.0f);
    go.SetActive(true);  // empty, so no hooks run yet
    _engine.BeginBatch();
    if (t.build) t.build(go);
    _engine.EndBatch();
}

void PoolSystem::Despawn(GameObject* object) {
    if (!object || !_engine.IsAlive(object) || object->IsDestroyRequested()) return;
    auto it = _entries.find(object->GetInstanceId());
    if (it == _entries.end()) {
        _engine.GetLog().Warning("Despawn of '" + object->GetName() +
                                 "', which no pool spawned: destroying it");
        _engine.Destroy(object);
        return;
    }
    if (!it->second.spawned) return;
    DespawnEntry(it->second, *object, it->second.pool);
}

// The given name replaces the recorded pool: an object spawned from pool A and despawned to B
// waits in B's list.
void PoolSystem::Despawn(GameObject* object, const std::string& poolName) {
    if (!object || !_engine.IsAlive(object) || object->IsDestroyRequested()) return;
    auto it = _entries.find(object->GetInstanceId());
    if (it == _entries.end()) {
        Despawn(object);  // warns and destroys
        return;
    }
    if (!it->second.spawned) return;
    DespawnEntry(it->second, *object, poolName);
}

void PoolSystem::DespawnEntry(Entry& entry, GameObject& go, const std::string& poolName) {
    // Marked first, so a despawn from inside an OnDespawned hook is a no-op.
    entry.spawned = false;
    entry.pool = poolName;
    const uint64_t id = go.GetInstanceId();
    Ref<GameObject> self(&go);

    std::vector<Ref<Component>> components;
    CollectAwokenComponents(go, components);
    for (auto& ref : components)
        if (Component* c = ref.Get(); c && !c->IsDestroyRequested()) c->OnDespawned();
    if (!self || go.IsDestroyRequested()) return;

    go.SetActive(false);
    go.GetTransform().SetParent(nullptr, false);
    for (auto& c : go.Components()) _engine.Destroy(c.get());
    for (auto& child : go.GetTransform().GetChildren()) _engine.Destroy(child.Get());

    // The hooks may have respawned or destroyed it; only an idle, live entry joins the pool.
    auto it = _entries.find(id);
    // poolName may refer into the entry itself, as when Despawn passes it->second.pool, so the
    // name is read from the fresh lookup and not through a reference that a hook could have
    // invalidated.
    if (it != _entries.end() && !it->second.spawned) _idle[it->second.pool].push_back(id);
}

bool PoolSystem::IsSpawned(const GameObject* object) const {
    if (!object || !_engine.IsAlive(object)) return false;
    auto it = _entries.find(object->GetInstanceId());
    return it != _entries.end() && it->second.spawned;
}

size_t PoolSystem::CountSpawned(const std::string& poolName) const {
    size_t n = 0;
    for (auto& [id, e] : _entries)
        if (e.spawned && e.pool == poolName && e.object) ++n;
    return n;
}

// Includes ids that are not reusable yet: despawn three objects with components into an empty pool
// and this returns 3 at once, though a Spawn in the same frame still instantiates.
size_t PoolSystem::CountDespawned(const std::string& poolName) const {
    auto it = _idle.find(poolName);
    return it == _idle.end() ? 0 : it->second.size();
}

void PoolSystem::OnObjectDestroyed(Object& object) {
    auto it = _entries.find(object.GetInstanceId());
    if (it == _entries.end()) return;
    if (!it->second.spawned) {
        auto idle = _idle.find(it->second.pool);
        if (idle != _idle.end()) std::erase(idle->second, it->first);
    }
    _entries.erase(it);
}

// Walks depth first, an object's own components before its children's. The result is a snapshot of
// refs, so hooks can add or destroy components while the caller loops over it.
void PoolSystem::CollectAwokenComponents(GameObject& root, std::vector<Ref<Component>>& out) {
    for (auto& c : root.Components())
        if (c->HasAwoken() && !c->IsDestroyRequested()) out.emplace_back(c.get());
    for (auto& child : root.GetTransform().GetChildren())
        if (GameObject* go = child.Get()) CollectAwokenComponents(*go, out);
}

}  // namespace engine
