// A piece of the engine that runs at fixed points of the frame (physics, tweens, animators, UI...).
#pragma once

namespace engine {

class Object;

// The frame order. Every frame runs these phases in this order:
//   Input           platform events and UI pointer events
//   MainThread      the main-thread queue (SDK callbacks)
//   SceneActivation a finished background load swaps scenes here
//   Start           start hooks of components that have not started
//   Physics         whole fixed steps of motion (OnFixedStep), then trigger and overlap callbacks
//   Update          update hooks
//   Routines        routines whose wait is over
//   Tweens          tweens and delayed calls
//   Animation       animators and their events
//   LateUpdate      late-update hooks
//   EndOfFrame      routines waiting for the end of the frame
//   Destroy         deferred destroys take effect
// The front end renders after the frame.
//
// Inside a phase the engine's own work (start, update and late-update hooks, routines, destroys)
// comes first, then the systems, each in its SystemOrder slot, never in the order they were made.
//
// Physics runs fixed steps: the frame's scaled time is added to an accumulator, and each whole
// Time::fixedDeltaTime in it is one step, in which every system gets OnFixedStep(fixedDeltaTime)
// in SystemOrder; the remainder waits for the next frame. At most kMaxFixedStepsPerFrame steps run
// in one frame and the time still due after them is dropped, so one long frame cannot snowball. After the
// steps, OnPhase(Physics) runs once per frame, steps or not: triggers and overlaps are evaluated
// there, so a volume that is on for a single frame still meets what is inside it. Headless frames
// of 1/60 s make exactly one step each.
enum class FramePhase {
    Input,
    MainThread,
    SceneActivation,
    Start,
    Physics,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    EndOfFrame,
    Destroy,
};

// Where each system runs inside every phase (and inside each fixed step): lower first.
enum class SystemOrder {
    // SDK stand-ins hand their due callbacks to the main-thread queue.
    Mediation,
    Analytics,
    Attribution,
    Notifications,
    MobileAds,
    Review,
    Haptics,
    Input,                // keys and pointers of this frame
    UiEvents,             // UI pointer events, from this frame's input
    Audio,                // sources advance; the mixer hears of volume changes
    Physics,              // rigid bodies and the character controller in fixed steps; triggers after them
    Navigation,           // agents move towards their destinations (Update)
    Tweens,               // tweens and delayed calls (Tweens)
    Animators,            // clips advance and raise their events (Animation)
    Camera,               // the camera follows what moved (LateUpdate)
    Particles,            // emitters and trails follow their objects
    Layout,               // UI layout of what changed this frame (LateUpdate)
    Pools,                // object pools (no per-frame work)
    AudioClips,           // the synthesised clip bank (no per-frame work)
    AnimatorControllers,  // the loaded animator controllers (no per-frame work)
    Renderers,            // the enabled shapes, emitters and trails the front end draws (no per-frame work)
    Cameras,              // the enabled real cameras (no per-frame work)
};

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // This system's slot in every phase.
    virtual SystemOrder Order() const = 0;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // One fixed step of motion, in the Physics phase; dt is the time's fixedDeltaTime.
    virtual void OnFixedStep(float /*dt*/) {}
    // An object this system registered with Engine::NotifyWhenDestroyed is about to be destroyed,
    // so the system can drop what it holds of it. Systems hear of no other destroys.
    virtual void OnObjectDestroyed(Object& /*object*/) {}
    // Called when the active scene is about to be replaced.
    virtual void OnSceneUnloading() {}
};

// Steps of motion one frame may run; the time beyond them is dropped.
inline constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace engine
