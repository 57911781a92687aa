// A state of a controller: the clip it plays and how fast.
#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;  // multiplies the animator's speed for this state
};

}  // namespace engine
