// Resumable routines as C++20 coroutines, owned by a component.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started. It ends when it returns,
// when it is stopped, when its owner's object is deactivated or its owner is destroyed
// (disabling the component alone does not stop it).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
struct WaitForEndOfFrame {};

struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Condition, EndOfFrame, Child };
    Kind kind = Kind::None;
    double until = 0;  // target scaled or unscaled time
    std::function<bool()> condition;
    std::coroutine_handle<> child;
    int64_t frame = 0;  // the frame the wait began in
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        bool* childDone = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(WaitForNextFrame);
        std::suspend_always await_transform(const WaitForSeconds& w);
        std::suspend_always await_transform(const WaitForSecondsRealtime& w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(Routine child);
        // `co_await nullptr` waits one frame, like yielding nothing.
        std::suspend_always await_transform(std::nullptr_t) { return await_transform(WaitForNextFrame{}); }

        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }
    bool Valid() const { return static_cast<bool>(_h); }

private:
    Handle _h;
};

struct RoutineHandle {
    uint64_t id = 0;
    bool Valid() const { return id != 0; }
};

}  // namespace engine
