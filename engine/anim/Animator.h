// Plays a controller on its object: holds the parameter values and the current state, moves
// between states as the transitions allow, and raises the clips' events. The animator system
// steps every enabled animator once a frame in the Animation phase, after tweens.
//
// - `speed` scales the clips and so their events: at 1.5 an event 0.3 s into a clip fires 0.2 s
//   after the state starts. Negative speeds count as 0.
// - Every event whose time a frame reaches fires, in time order, also when one frame steps over
//   several of them or across a loop's wrap.
// - During a cross-fade the state being left keeps playing, and raising its events, until the
//   fade ends. The current state is the one being entered.
// - While the animator is disabled (or its object inactive) it raises nothing and ignores the
//   parameter calls. Turning it off returns it to the controller's default state and values.
// - A handler that disables or destroys the animator or its object, swaps the controller or
//   jumps to a state ends this animator's step: nothing more of the old frame is raised.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

enum class AnimatorUpdateMode {
    Normal,        // follows the scaled frame time
    UnscaledTime,  // keeps playing when the time scale is 0 (menus over a paused game)
};

class Animator : public Component {
public:
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts the new controller from its default state and values; null stops the animator.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& GetController() const { return _controller; }

    // Unknown names and names of another type are logged and change nothing.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetTrigger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Jumps to a state at once, dropping any cross-fade; its events from normalizedTime on are
    // raised from the next step. False (and logged) when there is no such state.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    // Fades into a state over `duration` seconds of animator time.
    bool CrossFade(const std::string& stateName, float duration);

    bool IsInState(const std::string& stateName) const;
    // Empty without a controller.
    const std::string& GetCurrentStateName() const;
    // Time in the current state over its clip's length; it keeps growing past 1 (2.5 is half way
    // through the third loop).
    float GetNormalizedTime() const;
    bool IsInTransition() const { return _previous.state >= 0; }
    // The state being faded out, empty when there is no cross-fade.
    const std::string& GetPreviousStateName() const;
    // 0 at the start of a cross-fade, 1 when the current state has it all.
    float GetTransitionWeight() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Playback {
        int state = -1;
        double time = 0;    // seconds into the clip since the state started, not wrapped
        bool fresh = true;  // the events at `time` itself are still to be raised
    };
    struct Value {
        bool b = false;
        int i = 0;
        float f = 0;
    };

    void Step(float dt);
    void Reset();
    int Parameter(const std::string& name, AnimatorParameterType type, const char* call) const;
    bool Running(uint64_t generation) const;
    bool Advance(Playback& p, double seconds, uint64_t generation);
    bool RaiseEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                     uint64_t generation);
    bool Deliver(const AnimationEvent& e, uint64_t generation);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, double fromTime, double toTime,
                         double& overflow) const;
    bool TryTransitions(double fromTime);
    void Enter(int state, double seconds, float duration);
    int StateFor(const std::string& stateName) const;

    AnimatorControllerPtr _controller;
    std::vector<Value> _values;
    Playback _current;
    Playback _previous;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    uint64_t _generation = 0;  // bumped by every jump, swap and reset
    int _systemIndex = -1;     // place in the animator system's list while registered
};

}  // namespace engine
