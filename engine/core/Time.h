// Frame time: scaled and unscaled, the time scale and the frame count.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;          // 0 freezes scaled time
    int64_t frameCount = 0;
};

}  // namespace engine
