// Runs the routines of every component at their points of the frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : _engine(engine) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t Count() const;

    void RunFrame();
    void RunEndOfFrame();

    double ScaledNow() const;
    double RealNow() const;
    int64_t Frame() const;

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        // This address can be compared without resolving owner, but by itself it does not tell
        // whether the component still lives.
        const Component* ownerPtr = nullptr;
        std::vector<Routine::Handle> stack;
        bool finished = false;
        bool running = false;
    };
    void Resume(Entry& e);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void MarkFinished(Entry& e);
    void Finish(Entry& e);
    void Sweep();

    // Held by reference, so the engine must outlive the scheduler.
    Engine& _engine;
    // Each Entry sits behind its own unique_ptr, so an Entry& passed to Resume stays valid when
    // the vector grows and moves its pointers.
    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _nextId = 1;
};

}  // namespace engine
