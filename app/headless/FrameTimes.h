// How long each frame a script ran took, summed up for `print frametime`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    struct Summary {
        size_t frames = 0;
        double p50 = 0, p99 = 0, max = 0;  // milliseconds
        int64_t maxFrame = 0;              // the engine's frame count of the slowest frame
    };

    void Add(double milliseconds, int64_t frame);
    // The frames since the last call; starts afresh.
    Summary Take();
    // "frametime frames N p50 X ms p99 Y ms max Z ms at frame F"
    static std::string Describe(const Summary& s);

private:
    std::vector<double> _times;
    std::vector<int64_t> _frames;
};

}  // namespace app
