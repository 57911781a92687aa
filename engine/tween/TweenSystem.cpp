/*
 * Connects the tween runner to the engine: the Tweens phase becomes an update with the scaled and
 * unscaled frame times, and object destruction is passed on so that bound tweens die. Kills and
 * queries go straight to the runner, which holds all tween state.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"

namespace engine {

// The runner receives this system while it is still being constructed, which works because its
// constructor only stores the reference.
TweenSystem::TweenSystem(Engine& engine)
    : _engine(engine), _runner(std::make_shared<TweenRunner>(engine, *this)) {}

TweenSystem::~TweenSystem() = default;

// Looks the engine up on each call, so callers must expect null outside a run.
TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const Time& time = _engine.GetTime();
    _runner->Update(time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::OnObjectDestroyed(Object& object) {
    _runner->ObjectDestroyed(object);
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    return _runner->KillTarget(target, complete);
}

int TweenSystem::KillTweensOf(const Transform& transform, bool complete) {
    return _runner->KillTarget(transform.GetGameObject(), complete);
}

int TweenSystem::KillById(const TweenKey& id, bool complete) {
    return _runner->KillKey(id, complete);
}

int TweenSystem::KillAll(bool complete) {
    return _runner->KillAll(complete);
}

bool TweenSystem::IsTweening(const Object& target) const {
    return _runner->IsTweening(target);
}

bool TweenSystem::IsTweening(const Transform& transform) const {
    return _runner->IsTweening(transform.GetGameObject());
}

bool TweenSystem::IsTweening(const TweenKey& id) const {
    return _runner->IsTweening(id);
}

}  // namespace engine
