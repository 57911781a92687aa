// Base of everything attached to a scene object, with the lifecycle hooks the engine calls.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines owned by this component; they end when its object is deactivated or it is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks. Update and LateUpdate are visited each frame only when overridden.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _updateOverridden = false; }
    virtual void LateUpdate() { _lateUpdateOverridden = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Object pool hooks.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    static constexpr uint32_t kNotListed = UINT32_MAX;
    GameObject* _gameObject = nullptr;
    // Places in the engine's update and late-update lists, so leaving them is a swap-remove.
    uint32_t _updateIndex = kNotListed;
    uint32_t _lateUpdateIndex = kNotListed;
    uint32_t _routineCount = 0;  // routines still running with this as owner
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableHookCalled = false;  // OnEnable ran without a matching OnDisable yet
    bool _updateOverridden = true;
    bool _lateUpdateOverridden = true;
    bool _destroyed = false;
};

}  // namespace engine
