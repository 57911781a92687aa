// Drives the real camera from the virtual cameras: picks the live one, blends from the previous
// one over the configured blend, and writes the blended pose and field of view into
// Camera::Main every frame. It runs in the LateUpdate phase, after the late-update hooks, so it
// sees targets wherever this frame's updates, routines, tweens, animators and late updates put
// them.
#pragma once

#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Engine.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Camera; }
    explicit CameraBrain(Engine& engine) : _engine(engine) {}

    CameraBlend defaultBlend;
    // Blends on real time, so a paused game still shows a camera change.
    bool ignoreTimeScale = false;

    // A blend for one pair of cameras, by object name; an empty name matches any camera.
    // The latest matching entry wins.
    void SetCustomBlend(std::string fromName, std::string toName, CameraBlend blend);
    const CameraBlend& BlendFor(const VirtualCamera* from, const VirtualCamera* to) const;

    // The live camera as of the last update (the one a running blend is heading to).
    VirtualCamera* ActiveCamera() const { return _active.Get(); }
    // The camera that would be live now: enabled, highest priority, latest enabled on a tie.
    VirtualCamera* HighestPriorityCamera() const;
    bool IsBlending() const { return _blending; }
    // Weight of the incoming camera in the running blend (1 when not blending).
    float BlendWeight() const;
    float BlendElapsed() const { return _blendElapsed; }
    // The pose written to the real camera by the last update.
    const CameraState& Output() const { return _output; }
    bool HasOutput() const { return _hasOutput; }

    // One brain step; the engine calls it in the LateUpdate phase.
    void ManualUpdate(float dt, float noiseDt);

    uint64_t Register(VirtualCamera& cam);
    void Unregister(VirtualCamera& cam);

    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading() override;

private:
    struct CustomBlend {
        std::string from, to;
        CameraBlend blend;
    };

    Engine& _engine;
    std::vector<Ref<VirtualCamera>> _cameras;
    std::vector<CustomBlend> _customBlends;
    uint64_t _nextStamp = 1;

    Ref<VirtualCamera> _active;
    bool _blending = false;
    CameraBlend _blend;
    float _blendElapsed = 0;
    // The outgoing side of a blend: a camera that keeps moving, or a frozen pose when the blend
    // interrupted another blend or the outgoing camera is gone.
    Ref<VirtualCamera> _blendFrom;
    CameraState _blendFromState;

    CameraState _output;
    bool _hasOutput = false;
};

}  // namespace engine
