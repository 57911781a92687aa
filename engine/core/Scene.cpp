/*
 * Keeps a scene's objects in one owning list. Add appends and records the index, Take empties that
 * slot and hands ownership back, and Compact closes the gaps and renumbers; until then a slot may
 * be null, so the listing methods skip empty ones.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(ObjectCount());
    for (auto& go : _objects)
        if (go) out.push_back(go.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : _objects)
        if (go && !go->GetTransform().GetParent()) out.push_back(go.get());
    return out;
}

void Scene::Add(std::unique_ptr<GameObject> go) {
    go->_sceneIndex = _objects.size();
    _objects.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Take(GameObject& go) {
    if (go._sceneIndex >= _objects.size() || _objects[go._sceneIndex].get() != &go) return nullptr;
    std::unique_ptr<GameObject> out = std::move(_objects[go._sceneIndex]);
    // With four slots, two holes stay (4 > 4 is false) and a third triggers Compact, leaving one
    // slot.
    ++_holes;
    // Closing the holes once they are half the list keeps each removal O(1) on average.
    if (_holes * 2 > _objects.size()) Compact();
    return out;
}

void Scene::Compact() {
    size_t kept = 0;
    for (auto& go : _objects) {
        if (!go) continue;
        // Set before the move, which leaves go empty unless the slot moves onto itself.
        go->_sceneIndex = kept;
        _objects[kept++] = std::move(go);
    }
    _objects.resize(kept);
    _holes = 0;
}

}  // namespace engine
