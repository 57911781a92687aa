/*
 * Keeps the cached active-in-hierarchy flag in step with an object's own flag and its parent's,
 * and passes component changes on to the engine. SetActive goes through FollowHierarchyActive,
 * which leaves a registered subtree to the engine and otherwise walks it here. Coroutine calls go
 * to the engine's scheduler.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

GameObject::GameObject(std::string name) : _transform(*this) {
    Object::SetName(std::move(name));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveUnderParent() const {
    const GameObject* parent = _transform.GetParent();
    return _activeSelf && (!parent || parent->_activeInHierarchy);
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = ActiveUnderParent();
    // An unchanged flag ends the walk: children depend on it, so a child switched off itself
    // shields its whole subtree.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    for (auto& c : _transform.GetChildren())
        if (GameObject* child = c.Get()) child->RefreshActiveInHierarchy();
}

void GameObject::FollowHierarchyActive() {
    const bool now = ActiveUnderParent();
    if (now == _activeInHierarchy) return;
    // The engine marks the subtree as it tells its components.
    if (IsRegistered())
        GetEngine().OnHierarchyActiveChanged(*this, now);
    else
        RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Stored first, since ActiveUnderParent reads it. Under an inactive parent only this flag
    // changes.
    _activeSelf = active;
    FollowHierarchyActive();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // Taken before the move empties c. Owner and list are set before the engine is told.
    Component& ref = *c;
    ref._gameObject = this;
    _components.push_back(std::move(c));
    GetEngine().OnComponentAttached(ref);
}

std::string GameObject::GetPath() const {
    std::string path = GetName();
    // Walks upwards and prepends: c under b under a gives "a/b/c".
    for (const GameObject* p = _transform.GetParent(); p; p = p->_transform.GetParent())
        path = p->GetName() + "/" + path;
    return path;
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!IsRegistered() || _destroyed) return;
    Engine& e = GetEngine();
    // Until the component has awoken in an active object, only the flag is kept and no hook runs.
    if (!_gameObject->ActiveInHierarchy() || !_awoken) return;
    if (enabled)
        e.EnableHook(*this);
    else
        e.DisableHook(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return GetEngine().Routines().Start(*this, std::move(routine));
}
void Component::StopCoroutine(const RoutineHandle& handle) {
    GetEngine().Routines().Stop(handle);
}
void Component::StopAllCoroutines() {
    GetEngine().Routines().StopAllOf(*this);
}

}  // namespace engine
