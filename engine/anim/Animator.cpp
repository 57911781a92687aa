/*
 * Moves an object's playback through its controller's states and raises the clips' events on the
 * way. A step advances the state being faded out, then the current one, and only then looks for a
 * transition; each advance turns the time it covered into a window and delivers the events inside
 * it. Handlers run in the middle of this and may change the animator, so jumps and resets bump a
 * shared generation number that is compared after each handler. A mismatch returns false up the
 * call chain and ends the step.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// A long hitch over a short looping clip raises the events of this many loops at most (the last
// ones), rather than thousands at once.
constexpr long long kMaxLoopsPerStep = 16;

// The name getters return references, so their empty answer must be an object that outlives the
// call.
const std::string kNoName;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

}  // namespace

// ---------------------------------------------------------------- lifetime

void Animator::OnEnable() {
    GetEngine().GetSystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetEngine().FindSystem<AnimatorSystem>()) system->Remove(*this);
    Reset();
}

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    Reset();
}

void Animator::Reset() {
    // Ends a step in progress: when the handler that led here returns, Running no longer finds the
    // number the step started with.
    ++_generation;
    _values.clear();
    _current = {};
    _previous = {};
    _fadeDuration = _fadeElapsed = 0;
    // Without a controller both playbacks stay at state -1, which makes Step return at once. A
    // state of 0 or more therefore implies a controller, and the name and time getters rely on
    // that.
    if (!_controller) return;
    // One value per parameter, in the controller's order, so an index from FindParameter or from a
    // condition also addresses _values.
    for (const auto& p : _controller->Parameters())
        _values.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
    _current.state = _controller->DefaultState();
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* call) const {
    // Turns a name into an index into _values. A missing controller, an unknown name or a wrong
    // type is logged and gives -1, which setters treat as nothing to do and getters as false or 0.
    if (!_controller) {
        GetEngine().GetLog().Warning("Animator '" + GetGameObject().GetName() + "': " + call + "(\"" + name +
                                     "\") without a controller");
        return -1;
    }
    const int i = _controller->FindParameter(name);
    if (i < 0 || _controller->Parameters()[i].type != type) {
        GetEngine().GetLog().Warning("Animator '" + GetGameObject().GetName() + "': controller \"" +
                                     _controller->GetName() + "\" has no " + TypeName(type) +
                                     " parameter \"" + name + "\"");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(const std::string& name) {
    // Checked before the lookup, so calls on a disabled animator are dropped without a warning.
    // The getters have no such check and read the default values then, since OnDisable resets.
    if (!IsActiveAndEnabled()) return;
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) _values[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (!IsActiveAndEnabled()) return;
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) _values[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!IsActiveAndEnabled()) return;
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) _values[i].b = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (!IsActiveAndEnabled()) return;
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) _values[i].i = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!IsActiveAndEnabled()) return;
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) _values[i].f = value;
}

bool Animator::GetTrigger(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "GetTrigger");
    return i >= 0 && _values[i].b;
}

bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && _values[i].b;
}

int Animator::GetInteger(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? _values[i].i : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _values[i].f : 0;
}

// ---------------------------------------------------------------- states

int Animator::StateFor(const std::string& stateName) const {
    // An inactive animator or a missing controller gives -1 silently; only an unknown state name
    // is logged.
    if (!IsActiveAndEnabled() || !_controller) return -1;
    const int s = _controller->FindState(stateName);
    if (s < 0)
        GetEngine().GetLog().Warning("Animator '" + GetGameObject().GetName() + "': controller \"" +
                                     _controller->GetName() + "\" has no state \"" + stateName + "\"");
    return s;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    const int s = StateFor(stateName);
    if (s < 0) return false;
    Enter(s, 0, 0);
    // The time is not wrapped: 1.5 on a 2 s clip starts at 3 s, half way through the second loop
    // if it loops. Enter left the playback fresh, so an event at exactly that time is still
    // raised. Negative and non-finite values start at 0.
    if (std::isfinite(normalizedTime) && normalizedTime > 0)
        _current.time = double(normalizedTime) * _controller->States()[s].clip.length;
    return true;
}

bool Animator::CrossFade(const std::string& stateName, float duration) {
    const int s = StateFor(stateName);
    if (s < 0) return false;
    Enter(s, 0, std::isfinite(duration) && duration > 0 ? duration : 0);
    return true;
}

bool Animator::IsInState(const std::string& stateName) const {
    return _current.state >= 0 && _controller->States()[_current.state].name == stateName;
}

const std::string& Animator::GetCurrentStateName() const {
    return _current.state >= 0 ? _controller->States()[_current.state].name : kNoName;
}

const std::string& Animator::GetPreviousStateName() const {
    return _previous.state >= 0 ? _controller->States()[_previous.state].name : kNoName;
}

float Animator::GetNormalizedTime() const {
    if (_current.state < 0) return 0;
    return static_cast<float>(_current.time / _controller->States()[_current.state].clip.length);
}

float Animator::GetTransitionWeight() const {
    // Without a running fade the current state has full weight, which also avoids dividing by a
    // zero duration. With a 0.4 s fade, 0.1 s in gives 0.25.
    if (_previous.state < 0 || !(_fadeDuration > 0)) return 1;
    return std::min(1.0f, _fadeElapsed / _fadeDuration);
}

void Animator::Enter(int state, double seconds, float duration) {
    // `seconds` is how much of the fade has already passed, not a position in the new state: that
    // always starts at 0 here, and TryTransitions advances it afterwards.
    ++_generation;
    if (duration > 0 && _current.state >= 0) {
        // Only one outgoing state is kept. Interrupting a fade from A to B with C drops A and
        // fades B out from where it is.
        _previous = _current;
        _fadeDuration = duration;
        _fadeElapsed = static_cast<float>(seconds);
        // A late transition can outlast its own fade: 0.15 s over a 0.1 s duration leaves nothing
        // to fade.
        if (_fadeElapsed >= _fadeDuration) _previous = {};
    } else {
        _previous = {};
        _fadeDuration = _fadeElapsed = 0;
    }
    _current = Playback{state, 0, true};
}

// ---------------------------------------------------------------- stepping

bool Animator::Running(uint64_t generation) const {
    // The generation catches jumps, swaps and resets, but a destroy request does not change it, so
    // the component and its object are asked as well.
    return _generation == generation && IsActiveAndEnabled() && !IsDestroyRequested() &&
           !GetGameObject().IsDestroyRequested();
}

void Animator::Step(float dt) {
    if (!_controller || _current.state < 0) return;
    // Held for the step, so a handler that swaps the controller cannot free the clip being read.
    const AnimatorControllerPtr keep = _controller;
    double seconds = double(dt) * (speed > 0 ? speed : 0);
    // A zero step still goes through the rest, so fresh events and transitions are handled even at
    // speed 0.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const uint64_t generation = _generation;
    if (_previous.state >= 0) {
        // The outgoing state goes first, so its events come before those of the current state.
        // After a false nothing more may be touched, because a handler may have replaced both
        // playbacks.
        if (!Advance(_previous, seconds, generation)) return;
        _fadeElapsed += static_cast<float>(seconds);
        if (_fadeElapsed >= _fadeDuration) _previous = {};
    }
    // Kept because Advance overwrites the time, and exit times are tested against the span from
    // here to the new time.
    const double before = _current.time;
    if (!Advance(_current, seconds, generation)) return;
    TryTransitions(before);
}

bool Animator::Advance(Playback& p, double seconds, uint64_t generation) {
    const AnimatorState& state = _controller->States()[p.state];
    const double from = p.time;
    const bool includeFrom = p.fresh;
    // The playback is brought up to date before any event is raised. A handler may call Play and
    // overwrite `p`, so writing to it after RaiseEvents would spoil the new state.
    p.time += seconds * state.speed;
    p.fresh = false;
    return RaiseEvents(state.clip, from, p.time, includeFrom, generation);
}

bool Animator::RaiseEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                           uint64_t generation) {
    if (clip.events.empty() || to < from) return true;
    // The window leaves out its start and includes its end, so an event on the border of two steps
    // fires once: at 0.5 it belongs to the step from 0 to 0.5, not to the one from 0.5 to 1. A
    // fresh playback includes the start, as no earlier step could have raised it.
    auto inWindow = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (inWindow(e.time) && !Deliver(e, generation)) return false;
        return true;
    }
    const double length = clip.length;
    // Each loop the window touches is tried, with the event times shifted by whole lengths. For a
    // 1 s clip going from 0.9 to 2.1, loops 0 to 2 put an event at 0.25 at 0.25, 1.25 and 2.25,
    // and only 1.25 is in the window.
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
    for (long long loop = first; loop <= last; ++loop)
        for (const auto& e : clip.events)
            if (inWindow(double(loop) * length + e.time) && !Deliver(e, generation)) return false;
    return true;
}

bool Animator::Deliver(const AnimationEvent& e, uint64_t generation) {
    for (AnimationEventListener* listener : GetGameObject().GetComponents<AnimationEventListener>()) {
        if (!listener->HandlesAnimationEvent(e.functionName)) continue;
        // An earlier handler of this same event may have asked for this component's destruction.
        if (auto* c = dynamic_cast<Component*>(listener); c && c->IsDestroyRequested()) continue;
        listener->ReceiveAnimationEvent(e);
        // Tested after each listener, so the remaining ones do not get an event from a playback
        // that has been left.
        if (!Running(generation)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // All conditions must hold, so an empty list passes; that is how a transition with only an
    // exit time is taken. Triggers are read but not cleared here, as another condition may still
    // fail.
    for (const auto& c : t.conditions) {
        const Value& v = _values[c.parameter];
        const bool isInt = _controller->Parameters()[c.parameter].type == AnimatorParameterType::Int;
        const double number = isInt ? double(v.i) : double(v.f);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, double fromTime, double toTime,
                               double& overflow) const {
    const AnimatorState& state = _controller->States()[_current.state];
    const double length = state.clip.length;
    double point = 0;
    // Here the exit point is passed once and stays reached, so the conditions may come true later.
    // On a 2 s clip that does not loop, exit time 0.5 lies at 1 s: a step from 0.8 to 1.1 is 0.1 s
    // late, while one from 1.5 to 1.6 counts only from its own start, also 0.1 s.
    if (!state.clip.loop || t.exitTime >= 1) {
        point = std::max(double(t.exitTime) * length, fromTime);
        if (toTime < double(t.exitTime) * length) return false;
    } else {
        // The exit point comes round once every loop.
        point = (std::floor(toTime / length - t.exitTime) + t.exitTime) * length;
        // The point is the latest one not after `toTime`, and must fall within this step. With a 2
        // s loop and exit time 0.25, a step from 2.3 to 2.7 gives (floor(1.1) + 0.25) * 2 = 2.5,
        // which is 0.2 s late. If the conditions fail then, the next chance is a loop later.
        if (point <= fromTime || point > toTime) return false;
    }
    // Converts clip seconds back to animator seconds, since the next state may have another speed:
    // 0.2 s at state speed 2 is 0.1 s.
    overflow = state.speed > 0 ? (toTime - point) / state.speed : 0;
    return true;
}

bool Animator::TryTransitions(double fromTime) {
    const AnimatorController& c = *_controller;
    const bool fading = _previous.state >= 0;
    const AnimatorStateTransition* chosen = nullptr;
    double overflow = 0;
    // Transitions from any state take precedence over the current state's own, and within each
    // list the first that fits wins.
    for (int i : c.AnyStateTransitions()) {
        const auto& t = c.Transitions()[i];
        if ((t.to == _current.state && !t.canTransitionToSelf) || (fading && !t.canInterrupt)) continue;
        if (ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    for (size_t k = 0; !chosen && k < c.TransitionsFrom(_current.state).size(); ++k) {
        const auto& t = c.Transitions()[c.TransitionsFrom(_current.state)[k]];
        if (fading && !t.canInterrupt) continue;
        // Held apart from `overflow`, so a transition that reaches its exit time but fails its
        // conditions leaves no lateness behind.
        double late = 0;
        if (t.hasExitTime && !ExitTimeReached(t, fromTime, _current.time, late)) continue;
        if (ConditionsHold(t)) {
            chosen = &t;
            overflow = late;
        }
    }
    if (!chosen) return true;
    // Only the chosen transition uses up its triggers. This comes before Advance, whose handlers
    // may set the same trigger again for a later transition.
    for (const auto& cond : chosen->conditions)
        if (c.Parameters()[cond.parameter].type == AnimatorParameterType::Trigger)
            _values[cond.parameter].b = false;
    Enter(chosen->to, overflow, chosen->duration);
    // Plays the new state for the time left after the exit point; even with 0 it raises the events
    // at its very start. Enter has just changed the generation, so the current number is passed,
    // not the one the step began with.
    return Advance(_current, overflow, _generation);
}

}  // namespace engine
