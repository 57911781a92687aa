// Frame time: scaled and unscaled, the time scale, the fixed step and the frame count.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    double time = 0;                      // scaled seconds since start
    double unscaledTime = 0;              // real seconds since start
    float deltaTime = 0;                  // scaled seconds of this frame
    float unscaledDeltaTime = 0;          // real seconds of this frame
    float timeScale = 1;                  // 0 freezes scaled time
    float fixedDeltaTime = 1.0f / 60.0f;  // scaled seconds of one step of motion
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;  // steps of motion run since start
};

}  // namespace engine
