// Base of everything the engine hands out weak handles to: scene objects and components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class EngineSystem;
class ObjectRegistry;

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Stable per-run id, never reused while the engine lives.
    uint64_t GetInstanceId() const { return _instanceId; }
    Engine& GetEngine() const { return *_engine; }
    bool IsDestroyRequested() const { return _destroyRequested; }
    bool IsRegistered() const { return _engine != nullptr; }

private:
    friend class ObjectRegistry;
    friend class Engine;
    std::string _name;
    Engine* _engine = nullptr;
    uint64_t _instanceId = 0;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    bool _destroyRequested = false;
    // Systems that hold this object and are told when it is destroyed: the engine's bookkeeping,
    // not the object's state, so even a const object can be watched.
    mutable std::vector<EngineSystem*> _destroyWatchers;
};

// Slot table of live objects: a handle is (slot, generation), so a handle to a destroyed
// object reports dead even when its slot is reused.
class ObjectRegistry {
public:
    void Register(Object& obj, Engine& engine);
    void Unregister(Object& obj);
    Object* Resolve(uint32_t slot, uint32_t generation) const {
        return IsLive(slot, generation) ? _slots[slot].object : nullptr;
    }
    bool IsLive(uint32_t slot, uint32_t generation) const {
        return slot < _slots.size() && _slots[slot].generation == generation;
    }
    static uint32_t SlotOf(const Object& o) { return o._slot; }
    static uint32_t GenerationOf(const Object& o) { return o._generation; }
    size_t LiveCount() const { return _live; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    uint64_t _nextId = 1;
    size_t _live = 0;
};

// Weak handle. Get() returns nullptr once the object is destroyed. It keeps the pointer with its
// static type beside the slot, so a dereference is a generation check; the type is checked once,
// when a handle of a base type is narrowed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* obj);  // defined in Engine.h (needs the registry)
    template <class U>
    requires std::is_base_of_v<T, U> || std::is_base_of_v<U, T> Ref(const Ref<U>& other)
        : _registry(other._registry), _slot(other._slot), _generation(other._generation) {
        if (U* o = other.Get()) {
            if constexpr (std::is_base_of_v<T, U>)
                _object = o;
            else
                _object = dynamic_cast<T*>(o);
        }
    }

    T* Get() const { return _object && _registry->IsLive(_slot, _generation) ? _object : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const {
        return _registry == o._registry && _slot == o._slot && _generation == o._generation;
    }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    // Same object, even when it is dead.
    bool SameAs(const Object* o) const {
        return o && _registry && _slot == ObjectRegistry::SlotOf(*o) &&
               _generation == ObjectRegistry::GenerationOf(*o);
    }

private:
    template <class U>
    friend class Ref;
    const ObjectRegistry* _registry = nullptr;
    T* _object = nullptr;  // valid only while the slot's generation is ours; null when the type differs
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
