// One test of a transition: triggers take If; bools If and IfNot; ints Greater, Less, Equals and
// NotEqual; floats Greater and Less.
#pragma once

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;  // numeric modes only
};

}  // namespace engine
