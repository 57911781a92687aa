// The chainable options every tween handle offers; Self is Tween or Sequence, so chains keep their type.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandleBase.h"

namespace engine {

template <class Self>
class TweenHandle : public TweenHandleBase {
public:
    // Ease of the tween; OutQuad when none is named (a sequence's own timeline: Linear).
    Self& SetEase(Ease ease) { return SetEase(ease, Easing::kDefaultAmount, 0.0f); }
    // amount and period as Easing::Evaluate takes them (overshoot, amplitude, flash count; period).
    Self& SetEase(Ease ease, float amount, float period = 0.0f) {
        ApplyEase(ease, amount, period, nullptr);
        return Me();
    }
    // Eases by the curve over normalised time 0 to 1 (Ease::Custom).
    Self& SetEase(const AnimationCurve& curve) {
        ApplyEase(Ease::Custom, Easing::kDefaultAmount, 0.0f, std::make_shared<const AnimationCurve>(curve));
        return Me();
    }
    // A configured pair: the curve when the type is Custom, else the type.
    Self& SetEase(Ease ease, const AnimationCurve& curve) {
        return ease == Ease::Custom ? SetEase(curve) : SetEase(ease);
    }
    // Seconds before the tween starts; it reads its start value when the delay ends.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // loops: how many times it plays (-1: forever). Yoyo counts each way as one loop.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return Me();
    }
    // Runs on unscaled (real) frame time, so it moves at time scale 0.
    Self& SetUnscaled(bool unscaled = true) {
        ApplyUnscaled(unscaled);
        return Me();
    }
    // Multiplies the frame time this tween receives (top-level tweens only).
    Self& SetSpeed(float speed) {
        ApplySpeed(speed);
        return Me();
    }
    // The duration given becomes a speed in units (degrees) per second; not inside a sequence.
    Self& SetSpeedBased(bool on = true) {
        ApplySpeedBased(on);
        return Me();
    }
    // The end given is an offset from the value found when the tween starts.
    Self& SetRelative(bool on = true) {
        ApplyRelative(on);
        return Me();
    }
    // What KillTweensOf and IsTweening match; the tween also dies with it.
    Self& SetTarget(const Object* target) {
        ApplyTarget(target);
        return Me();
    }
    // The tween (and its callbacks) dies with this object without making it its target.
    Self& SetLink(const Object* owner) {
        ApplyLink(owner);
        return Me();
    }
    Self& SetId(TweenKey id) {
        ApplyId(std::move(id));
        return Me();
    }
    // When the delay ends and the tween starts.
    Self& OnStart(std::function<void()> fn) { return Set(&TweenRecord::onStart, std::move(fn)); }
    // After every frame's value is written.
    Self& OnUpdate(std::function<void()> fn) { return Set(&TweenRecord::onUpdate, std::move(fn)); }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Set(&TweenRecord::onStepComplete, std::move(fn));
    }
    // When the last loop ends (never for a tween looping forever, unless killed with complete).
    Self& OnComplete(std::function<void()> fn) { return Set(&TweenRecord::onComplete, std::move(fn)); }
    // When the tween dies: finished or killed (not when it dies with its destroyed target or owner).
    Self& OnKill(std::function<void()> fn) { return Set(&TweenRecord::onKill, std::move(fn)); }

protected:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<TweenRunner> runner, TweenRunner::Id id)
        : TweenHandleBase(std::move(runner), id) {}
    explicit TweenHandle(const TweenHandleBase& other) : TweenHandleBase(other) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Set(TweenRecord::Callback TweenRecord::*which, std::function<void()> fn) {
        ApplyCallback(which, std::move(fn));
        return Me();
    }
};

}  // namespace engine
