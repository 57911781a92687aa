// A value a controller's transitions test. A trigger is a bool that the transition using it
// clears again.
#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;  // triggers and bools
    int defaultInt = 0;
    float defaultFloat = 0;
};

}  // namespace engine
