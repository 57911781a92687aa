#include "engine/tween/TweenHandleBase.h"

#include <cmath>
#include <limits>

namespace engine {

bool TweenHandleBase::IsActive() const {
    bool active = false;
    With([&](TweenRunner&, TweenRecord&) { active = true; });
    return active;
}

void TweenHandleBase::Kill(bool complete) {
    if (auto runner = _runner.lock()) runner->Kill(_id, complete);
}

double TweenHandleBase::Duration(bool includeLoops) const {
    double d = 0;
    With([&](TweenRunner&, TweenRecord& r) {
        bool known = !r.speedBased || r.started;
        double one = known ? r.duration : 0;
        if (!includeLoops)
            d = one;
        else
            d = r.loops < 0 ? std::numeric_limits<double>::infinity() : one * static_cast<double>(r.loops);
    });
    return d;
}

double TweenHandleBase::Elapsed() const {
    double e = 0;
    With([&](TweenRunner&, TweenRecord& r) { e = r.position > r.delay ? r.position - r.delay : 0; });
    return e;
}

int64_t TweenHandleBase::CompletedLoops() const {
    int64_t n = 0;
    With([&](TweenRunner&, TweenRecord& r) { n = r.completedLoops; });
    return n;
}

bool TweenHandleBase::IsStarted() const {
    bool s = false;
    With([&](TweenRunner&, TweenRecord& r) { s = r.started; });
    return s;
}

void TweenHandleBase::ApplyEase(Ease ease, float amount, float period,
                                std::shared_ptr<const AnimationCurve> curve) {
    With([&](TweenRunner&, TweenRecord& r) {
        r.ease = ease;
        r.easeAmount = amount;
        r.easePeriod = std::isfinite(period) ? period : 0.0f;
        r.curve = std::move(curve);
    });
}

void TweenHandleBase::ApplyDelay(float seconds) {
    With([&](TweenRunner& runner, TweenRecord& r) { runner.SetDelay(r, seconds); });
}

void TweenHandleBase::ApplyLoops(int loops, LoopType type) {
    With([&](TweenRunner& runner, TweenRecord& r) { runner.SetLoops(r, loops, type); });
}

void TweenHandleBase::ApplyUnscaled(bool unscaled) {
    With([&](TweenRunner&, TweenRecord& r) { r.unscaled = unscaled; });
}

void TweenHandleBase::ApplySpeed(float speed) {
    With([&](TweenRunner&, TweenRecord& r) { r.speed = speed > 0 ? speed : 0.0; });
}

void TweenHandleBase::ApplySpeedBased(bool on) {
    With([&](TweenRunner& runner, TweenRecord& r) { runner.SetSpeedBased(r, on); });
}

void TweenHandleBase::ApplyRelative(bool on) {
    With([&](TweenRunner&, TweenRecord& r) {
        if (!r.started) r.relative = on;
    });
}

void TweenHandleBase::ApplyTarget(const Object* target) {
    With([&](TweenRunner& runner, TweenRecord& r) { runner.SetTarget(r, target); });
}

void TweenHandleBase::ApplyLink(const Object* owner) {
    With([&](TweenRunner& runner, TweenRecord& r) { runner.SetLink(r, owner); });
}

void TweenHandleBase::ApplyId(TweenKey id) {
    With([&](TweenRunner&, TweenRecord& r) { r.id = std::move(id); });
}

void TweenHandleBase::ApplyCallback(TweenRecord::Callback TweenRecord::*which, std::function<void()> fn) {
    With([&](TweenRunner&, TweenRecord& r) { r.*which = std::move(fn); });
}

}  // namespace engine
