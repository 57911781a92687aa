// A weak handle to one tween or delayed call, and the calls that make them:
//
//   engine::Tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.2f)
//       .SetUnscaled().OnComplete([] { ... });
//   engine::Tween::Fade(canvasGroup, 0.0f, 0.3f);
//   engine::Tween::Value(0.0, 1500.0, 0.2f, [&](double v) { label.SetText(...);
//   }).SetEase(engine::Ease::Linear); engine::Tween::DelayedCall(*this, 1.5f, [this] { ... }).SetUnscaled();
//   engine::Tween::KillTweensOf(transform);
//
// Tweens on a transform target its scene object; a fade targets the faded component. The start value
// is read when the tween starts (after its delay). Every tween runs once with OutQuad unless told.
// A handle never dangles: once the tween is gone IsActive() is false and every call does nothing.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/tween/PropertyDriver.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueAccess.h"

namespace engine {

class Transform;

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    // Any handle, a sequence included.
    Tween(const TweenHandleBase& other) : TweenHandle<Tween>(other) {}

    // --- transforms (target: the transform's scene object) ---
    static Tween Move(Transform& transform, const glm::vec3& to, float duration);       // world position
    static Tween MoveLocal(Transform& transform, const glm::vec3& to, float duration);  // local position
    static Tween MoveX(Transform& transform, float to, float duration);  // one world axis, others left free
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween MoveLocalX(Transform& transform, float to, float duration);
    static Tween MoveLocalY(Transform& transform, float to, float duration);
    static Tween MoveLocalZ(Transform& transform, float to, float duration);
    // Adds `by` over the duration on top of whatever else moves the object (several add up).
    static Tween MoveBy(Transform& transform, const glm::vec3& by, float duration);
    static Tween MoveLocalBy(Transform& transform, const glm::vec3& by, float duration);
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);  // local scale
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween ScaleX(Transform& transform, float to, float duration);
    static Tween ScaleY(Transform& transform, float to, float duration);
    static Tween ScaleZ(Transform& transform, float to, float duration);
    // World rotation to euler angles in degrees (Add: turns by them about the world axes).
    static Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    // Local rotation (Add: turns about the object's own axes).
    static Tween RotateLocal(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // --- alpha of an image, a label, a canvas group: anything with GetAlpha/SetAlpha (target: it) ---
    template <AlphaTarget T>
    static Tween Fade(T& target, float to, float duration) {
        if (!target.IsRegistered()) return {};
        return Run(target.GetEngine().template GetSystem<TweenSystem>(),
                   std::make_unique<PropertyDriver<float, AlphaAccess<T>>>(AlphaAccess<T>(target), to),
                   duration, &target);
    }

    // --- plain values: float, double, int, glm::vec2/vec3/vec4 (colours) ---
    // Reads the start through getter when the tween starts, writes every frame through setter.
    template <Tweenable V>
    static Tween To(std::type_identity_t<std::function<V()>> getter,
                    std::type_identity_t<std::function<void(V)>> setter, V to, float duration) {
        TweenSystem* system = TweenSystem::Current();
        if (!system) return {};
        return Run(*system,
                   std::make_unique<PropertyDriver<V, FunctionAccess<V>>>(
                       FunctionAccess<V>{std::move(getter), std::move(setter)}, to),
                   duration, nullptr);
    }
    // From `from` to `to`, handing each frame's value to onValue.
    template <Tweenable V>
    static Tween Value(V from, V to, float duration, std::type_identity_t<std::function<void(V)>> onValue) {
        return To<V>([from] { return from; }, std::move(onValue), to, duration);
    }

    // --- delayed calls: a tween of `seconds` that runs fn as its completion ---
    static Tween DelayedCall(float seconds, std::function<void()> fn);
    // Bound to an owner: skipped if the owner is destroyed first; KillTweensOf(owner) cancels it.
    static Tween DelayedCall(const Object& owner, float seconds, std::function<void()> fn);

    // --- control (through the target's engine) ---
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillTweensOf(const Transform& transform, bool complete = false);
    static bool IsTweening(const Object& target);
    static bool IsTweening(const Transform& transform);

    // A tween of any driver, for value kinds this file does not cover.
    static Tween Run(TweenSystem& system, std::unique_ptr<TweenDriver> driver, float duration,
                     const Object* target);

private:
    Tween(std::weak_ptr<TweenRunner> runner, TweenRunner::Id id)
        : TweenHandle<Tween>(std::move(runner), id) {}
};

}  // namespace engine
