// The engine's tween system: advances every tween, sequence and delayed call in the Tweens phase, and
// kills those whose target or owner is destroyed. Reach it with engine.GetSystem<engine::TweenSystem>();
// tweens themselves are made with engine::Tween (Tween.h) and engine::Sequence (Sequence.h).
//
// Rules the game relies on:
// - Tweens advance by scaled frame time, or by unscaled time when a tween asks (SetUnscaled), so those
//   keep moving at time scale 0.
// - Killing the tweens of a target runs no completion unless asked (complete = true).
// - A tween keeps writing an object that is deactivated; it dies, silently, with an object that is
//   destroyed (its target, or the owner it is linked to), and so does a delayed call bound to one.
// - Tweens started during the tween walk (from a callback) first move on the next frame.
#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Engine;
class Transform;

class TweenSystem final : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Tweens; }
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;

    // The tween system of the engine running on this thread; nullptr when there is none.
    static TweenSystem* Current();

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(Object& object) override;

    // Kills the tweens whose target is `target` (those made on a transform have its scene object as
    // target; a tween on a component, such as a fade, has that component). Returns how many.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillTweensOf(const Transform& transform, bool complete = false);
    int KillById(const TweenKey& id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    bool IsTweening(const Transform& transform) const;
    bool IsTweening(const TweenKey& id) const;
    // Tweens, sequences (and the tweens inside them) and delayed calls still alive.
    size_t LiveCount() const { return _runner->LiveCount(); }

    // Advances everything by one frame; the frame calls this in its Tweens phase.
    void Update(float scaledDt, float unscaledDt) { _runner->Update(scaledDt, unscaledDt); }

    TweenRunner& Runner() { return *_runner; }
    std::weak_ptr<TweenRunner> WeakRunner() const { return _runner; }

private:
    Engine& _engine;
    std::shared_ptr<TweenRunner> _runner;  // handles hold it weakly, so none dangles after the run
};

}  // namespace engine
