/*
 * Keeps a packed array of enabled animators, each remembering its own slot, and steps them in the
 * Animation phase. Outside the walk, Remove fills the gap at once with the last animator. During
 * the walk slots must not move, so it leaves a null and notes the slot, and FillHoles packs the
 * array afterwards.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatorSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Animation) StepAll();
}

void AnimatorSystem::Add(Animator& a) {
    if (a._systemIndex >= 0) return;
    a._systemIndex = static_cast<int>(_animators.size());
    _animators.push_back(&a);
}

void AnimatorSystem::Remove(Animator& a) {
    const int i = a._systemIndex;
    if (i < 0) return;
    a._systemIndex = -1;
    if (_walking) {
        _animators[i] = nullptr;
        _holes.push_back(i);
        return;
    }
    Animator* last = _animators.back();
    _animators.pop_back();
    // When the leaving animator was the last, the pop was enough; going on would write past the
    // end and give it a slot again.
    if (last == &a) return;
    _animators[i] = last;
    last->_systemIndex = i;
}

void AnimatorSystem::StepAll() {
    const Time& time = _engine.GetTime();
    _walking = true;
    // Animators enabled during the walk wait for the next frame.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = _animators[i])
            a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                      : time.deltaTime);
    _walking = false;
    FillHoles();
}

void AnimatorSystem::FillHoles() {
    std::sort(_holes.begin(), _holes.end(), std::greater<>());
    // Highest hole first: in [A, null, C, null, null] holes 4 and 3 vanish with the trailing
    // nulls, then C moves from slot 2 to slot 1, leaving [A, C].
    for (int hole : _holes) {
        while (!_animators.empty() && !_animators.back()) _animators.pop_back();
        if (hole >= static_cast<int>(_animators.size())) continue;
        _animators[hole] = _animators.back();
        _animators[hole]->_systemIndex = hole;
        _animators.pop_back();
    }
    _holes.clear();
}

}  // namespace engine
