// A way out of a state (or out of any state): taken on the first frame its conditions all hold
// and, with an exit time, once the state's normalised time reaches it.
#pragma once

#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

struct AnimatorStateTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index, or kAnyState
    int to = 0;            // state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state. Below 1 on a looping state it comes round every loop;
    // otherwise the transition may be taken on any frame from that point on.
    float exitTime = 1;
    float duration = 0;  // cross-fade seconds (animator time); 0 switches at once
    // May start while another cross-fade is still running.
    bool canInterrupt = false;
    // Any-state transitions only: may restart the state it would leave.
    bool canTransitionToSelf = false;
};

}  // namespace engine
