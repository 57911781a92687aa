// A named moment of a clip: at `time` seconds into it, the animator calls every handler of
// `functionName` on its object, with at most one argument (an int, a float or a text).
#pragma once

#include <string>

namespace engine {

enum class AnimationEventArgument { None, Int, Float, String };

struct AnimationEvent {
    float time = 0;  // seconds into the clip, before the animator's speed
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

}  // namespace engine
