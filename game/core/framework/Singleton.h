// Persistent singleton bases: found in the scene or created, kept across scene loads, and gone
// once the app quits. Their state lives in the running engine, so separate runs never share it.
#pragma once

#include <mutex>

#include "engine/core/Engine.h"
#include "game/core/framework/PerRun.h"
#include "game/core/framework/TypeName.h"

namespace game {

namespace detail {
template <class T>
struct SingletonSlot {
    engine::Ref<T> instance;
    bool applicationIsQuitting = false;
    std::recursive_mutex lock;  // a creation hook may read its own Instance
};

template <class T>
SingletonSlot<T>& SlotFor() {
    return PerRun<SingletonSlot<T>>();
}

// Find-or-create of the persistent singletons; warnOnQuit adds the warning of the behaviour-based kind.
template <class T>
T* PersistentInstance(bool warnOnQuit) {
    auto* slot = &SlotFor<T>();
    auto& eng = RunningEngine();
    if (slot->applicationIsQuitting) {
        if (warnOnQuit)
            eng.GetLog().Warning(
                "[Singleton] Instance '" + TypeNameOf<T>() +
                "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard guard(slot->lock);
    if (!slot->instance) {
        auto found = eng.template FindObjectsOfType<T>();
        if (!found.empty()) {
            slot->instance = engine::Ref<T>(found.front());
            eng.DontDestroyOnLoad(&found.front()->GetGameObject());
        }
        if (found.size() > 1) {
            eng.GetLog().Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening "
                "the scene might fix it.");
            return slot->instance.Get();
        }
        if (!slot->instance && !slot->applicationIsQuitting) {
            auto* go = eng.CreateGameObject("(singleton) " + TypeNameOf<T>());
            eng.DontDestroyOnLoad(go);
            T* created = go->template AddComponent<T>();
            slot->instance = engine::Ref<T>(created);
        }
    }
    return slot->instance.Get();
}
}  // namespace detail

template <class T, class Base, bool WarnOnQuit>
class PersistentSingleton : public Base {
public:
    static T* Instance() { return detail::PersistentInstance<T>(WarnOnQuit); }
    // The instance when there is one, without searching or creating.
    static T* Existing() {
        auto& s = detail::SlotFor<T>();
        return !s.applicationIsQuitting ? s.instance.Get() : nullptr;
    }
    static bool IsQuitting() { return detail::SlotFor<T>().applicationIsQuitting; }

    void OnApplicationQuit() override { detail::SlotFor<T>().applicationIsQuitting = true; }

protected:
    // Creation hook: this object's T becomes the instance and survives scene loads.
    void Awake() override {
        T* self = this->template GetComponent<T>();
        detail::SlotFor<T>().instance = engine::Ref<T>(self);
        if (self) this->GetEngine().DontDestroyOnLoad(&this->GetGameObject());
    }
};

template <class T>
using Singleton = PersistentSingleton<T, engine::Component, false>;

namespace detail {
// Find-or-create of the unlocked singletons; keepCreated marks a created one to survive loads.
template <class T>
T* SceneInstance(bool keepCreated) {
    auto* s = &SlotFor<T>();
    if (!s->instance) {
        auto& eng = RunningEngine();
        T* found = eng.template FindObjectOfType<T>();
        if (!found) {
            auto* go = eng.CreateGameObject("");
            if (keepCreated) eng.DontDestroyOnLoad(go);
            found = go->template AddComponent<T>();
        }
        s->instance = engine::Ref<T>(found);
    }
    return s->instance.Get();
}

template <class T>
void SetSceneInstance(T* value) {
    SlotFor<T>().instance = engine::Ref<T>(value);
}
}  // namespace detail

// Per-scene singleton: found or created in the current scene and destroyed with it.
template <class T>
class SingletonDestroy : public engine::Component {
public:
    static T* Instance() { return detail::SceneInstance<T>(false); }
    static void SetInstance(T* value) { detail::SetSceneInstance(value); }
    // Without creating one.
    static T* Existing() { return detail::SlotFor<T>().instance.Get(); }

protected:
    void Awake() override { SetInstance(GetComponent<T>()); }
};

// Found or created; a created one survives scene loads, a found one is left where it is.
template <class T>
class SingletonDontDestroy : public engine::Component {
public:
    static T* Instance() { return detail::SceneInstance<T>(true); }
    static void SetInstance(T* value) { detail::SetSceneInstance(value); }
};

}  // namespace game
