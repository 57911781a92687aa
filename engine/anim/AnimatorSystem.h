// Steps every enabled animator once a frame in the Animation phase. Animators join when enabled
// and leave when disabled, in constant time; one that leaves during the walk is skipped, and one
// that joins during it starts on the next frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Animator;
class Engine;

class AnimatorSystem : public EngineSystem {
public:
    explicit AnimatorSystem(Engine& engine) : _engine(engine) {}

    SystemOrder Order() const override { return SystemOrder::Animators; }
    void OnPhase(FramePhase phase) override;
    size_t Count() const { return _animators.size() - _holes.size(); }

    void Add(Animator& a);
    void Remove(Animator& a);

private:
    void StepAll();
    void FillHoles();

    Engine& _engine;
    std::vector<Animator*> _animators;
    std::vector<int> _holes;  // slots emptied during the walk, filled after it
    bool _walking = false;
};

}  // namespace engine
