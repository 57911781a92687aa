// The weak part shared by every tween handle: whether the tween still lives, killing it, its times.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenRunner.h"

namespace engine {

class Sequence;

class TweenHandleBase {
public:
    TweenHandleBase() = default;

    // False once the tween was killed or has finished (or its target was destroyed), and for an
    // empty handle. A tween inside a sequence lives as long as the sequence.
    bool IsActive() const;
    // complete: jump to the end first, running the completion (a tween looping forever ends its
    // current loop). The kill callback runs either way.
    void Kill(bool complete = false);

    // Seconds of one loop (or of all loops, 0 meaning forever is then infinity); 0 for a dead handle.
    // A speed-based tween knows its duration only once it has started.
    double Duration(bool includeLoops = false) const;
    // Seconds played since the delay ended, loops included.
    double Elapsed() const;
    int64_t CompletedLoops() const;
    bool IsStarted() const;

    bool SameTween(const TweenHandleBase& o) const {
        return !_runner.owner_before(o._runner) && !o._runner.owner_before(_runner) &&
               _id.slot == o._id.slot && _id.generation == o._id.generation;
    }

protected:
    TweenHandleBase(std::weak_ptr<TweenRunner> runner, TweenRunner::Id id)
        : _runner(std::move(runner)), _id(id) {}

    // Runs f(runner, record) when the tween lives.
    template <class F>
    void With(F&& f) const {
        if (auto runner = _runner.lock())
            if (TweenRecord* r = runner->Find(_id)) f(*runner, *r);
    }

    void ApplyEase(Ease ease, float amount, float period, std::shared_ptr<const AnimationCurve> curve);
    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyUnscaled(bool unscaled);
    void ApplySpeed(float speed);
    void ApplySpeedBased(bool on);
    void ApplyRelative(bool on);
    void ApplyTarget(const Object* target);
    void ApplyLink(const Object* owner);
    void ApplyId(TweenKey id);
    void ApplyCallback(TweenRecord::Callback TweenRecord::*which, std::function<void()> fn);

    friend class Sequence;
    std::weak_ptr<TweenRunner> _runner;
    TweenRunner::Id _id;
};

}  // namespace engine
