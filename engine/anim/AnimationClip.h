// The timing of one motion: its length, whether it loops, and its events in time order.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, always above zero
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time; equal times keep their authored order

    bool HasEvent(const std::string& functionName) const {
        for (const auto& e : events)
            if (e.functionName == functionName) return true;
        return false;
    }
};

}  // namespace engine
