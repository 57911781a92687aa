#include "engine/tween/Tween.h"

#include "engine/tween/MoveByDriver.h"
#include "engine/tween/RotationDriver.h"
#include "engine/tween/TransformAccess.h"

namespace engine {
namespace {

TweenSystem& SystemOf(const Transform& t) {
    return t.GetGameObject().GetEngine().GetSystem<TweenSystem>();
}

Tween Whole(Transform& t, TransformChannel channel, const glm::vec3& to, float duration) {
    GameObject& go = t.GetGameObject();
    return Tween::Run(
        SystemOf(t),
        std::make_unique<PropertyDriver<glm::vec3, TransformAccess>>(TransformAccess(go, channel), to),
        duration, &go);
}

Tween Axis(Transform& t, TransformChannel channel, int axis, float to, float duration) {
    GameObject& go = t.GetGameObject();
    return Tween::Run(SystemOf(t),
                      std::make_unique<PropertyDriver<float, TransformAxisAccess>>(
                          TransformAxisAccess(go, channel, axis), to),
                      duration, &go);
}

Tween By(Transform& t, TransformChannel channel, const glm::vec3& by, float duration) {
    GameObject& go = t.GetGameObject();
    return Tween::Run(SystemOf(t), std::make_unique<MoveByDriver>(TransformAccess(go, channel), by), duration,
                      &go);
}

Tween Turn(Transform& t, const glm::vec3& euler, float duration, RotateMode mode, bool local) {
    GameObject& go = t.GetGameObject();
    return Tween::Run(SystemOf(t), std::make_unique<RotationDriver>(go, euler, mode, local), duration, &go);
}

}  // namespace

Tween Tween::Run(TweenSystem& system, std::unique_ptr<TweenDriver> driver, float duration,
                 const Object* target) {
    TweenRunner& runner = system.Runner();
    TweenRunner::Id id = runner.Create(TweenKind::Tweener, std::move(driver), duration, target);
    return Tween(system.WeakRunner(), id);
}

Tween Tween::Move(Transform& t, const glm::vec3& to, float d) {
    return Whole(t, TransformChannel::Position, to, d);
}
Tween Tween::MoveLocal(Transform& t, const glm::vec3& to, float d) {
    return Whole(t, TransformChannel::LocalPosition, to, d);
}
Tween Tween::MoveX(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::Position, 0, to, d);
}
Tween Tween::MoveY(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::Position, 1, to, d);
}
Tween Tween::MoveZ(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::Position, 2, to, d);
}
Tween Tween::MoveLocalX(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalPosition, 0, to, d);
}
Tween Tween::MoveLocalY(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalPosition, 1, to, d);
}
Tween Tween::MoveLocalZ(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalPosition, 2, to, d);
}
Tween Tween::MoveBy(Transform& t, const glm::vec3& by, float d) {
    return By(t, TransformChannel::Position, by, d);
}
Tween Tween::MoveLocalBy(Transform& t, const glm::vec3& by, float d) {
    return By(t, TransformChannel::LocalPosition, by, d);
}
Tween Tween::Scale(Transform& t, const glm::vec3& to, float d) {
    return Whole(t, TransformChannel::LocalScale, to, d);
}
Tween Tween::Scale(Transform& t, float uniform, float d) {
    return Whole(t, TransformChannel::LocalScale, glm::vec3(uniform), d);
}
Tween Tween::ScaleX(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalScale, 0, to, d);
}
Tween Tween::ScaleY(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalScale, 1, to, d);
}
Tween Tween::ScaleZ(Transform& t, float to, float d) {
    return Axis(t, TransformChannel::LocalScale, 2, to, d);
}
Tween Tween::Rotate(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
    return Turn(t, euler, d, mode, false);
}
Tween Tween::RotateLocal(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
    return Turn(t, euler, d, mode, true);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> fn) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    TweenRunner::Id id = system->Runner().Create(TweenKind::Call, nullptr, seconds, nullptr);
    return Tween(system->WeakRunner(), id).OnComplete(std::move(fn));
}

Tween Tween::DelayedCall(const Object& owner, float seconds, std::function<void()> fn) {
    if (!owner.IsRegistered()) return {};
    TweenSystem& system = owner.GetEngine().GetSystem<TweenSystem>();
    TweenRunner::Id id = system.Runner().Create(TweenKind::Call, nullptr, seconds, &owner);
    return Tween(system.WeakRunner(), id).OnComplete(std::move(fn));
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    if (!target.IsRegistered()) return 0;
    return target.GetEngine().GetSystem<TweenSystem>().KillTweensOf(target, complete);
}

int Tween::KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(static_cast<const Object&>(transform.GetGameObject()), complete);
}

bool Tween::IsTweening(const Object& target) {
    if (!target.IsRegistered()) return false;
    return target.GetEngine().GetSystem<TweenSystem>().IsTweening(target);
}

bool Tween::IsTweening(const Transform& transform) {
    return IsTweening(static_cast<const Object&>(transform.GetGameObject()));
}

}  // namespace engine
