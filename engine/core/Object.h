// Base of everything the engine hands out weak handles to: scene objects and components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Engine;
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
};

// Slot table of live objects: a handle is (slot, generation), so a handle to a destroyed
// object reports dead even when its slot is reused.
class ObjectRegistry {
public:
    void Register(Object& obj, Engine& engine);
    void Unregister(Object& obj);
    Object* Resolve(uint32_t slot, uint32_t generation) const {
        if (slot >= _slots.size()) return nullptr;
        const Slot& s = _slots[slot];
        return s.generation == generation ? s.object : nullptr;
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

// Weak handle. Get() returns nullptr once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* obj);  // defined in Engine.h (needs the registry)
    template <class U>
    requires std::is_base_of_v<T, U> || std::is_base_of_v<U, T> Ref(const Ref<U>& other)
        : _registry(other._registry), _slot(other._slot), _generation(other._generation) {}

    T* Get() const {
        if (!_registry) return nullptr;
        Object* o = _registry->Resolve(_slot, _generation);
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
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
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
