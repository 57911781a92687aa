/*
 * Collects how long frames took and boils them down to two percentiles and the slowest frame. Add
 * fills two vectors in step, so that one index gives a time and its frame number; Take sums them
 * up and empties both, and Describe puts a summary into one line.
 */
#include "app/headless/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

// The nearest-rank percentile of sorted times.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Of 10 times, p 99 gives ceil(9.9) = 10, the last one, and p 50 gives rank 5, index 4.
    auto rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameTimes::Add(double milliseconds, int64_t frame) {
    _times.push_back(milliseconds);
    _frames.push_back(frame);
}

FrameTimes::Summary FrameTimes::Take() {
    Summary s;
    s.frames = _times.size();
    if (!_times.empty()) {
        // Found before the sort, which breaks the match between _times and _frames; of equal times
        // the earliest frame wins.
        auto slowest = std::max_element(_times.begin(), _times.end());
        s.max = *slowest;
        s.maxFrame = _frames[static_cast<size_t>(slowest - _times.begin())];
        std::sort(_times.begin(), _times.end());
        s.p50 = Percentile(_times, 50);
        s.p99 = Percentile(_times, 99);
    }
    _times.clear();
    _frames.clear();
    return s;
}

std::string FrameTimes::Describe(const Summary& s) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "frametime frames %zu p50 %.3f ms p99 %.3f ms max %.3f ms at frame %lld",
                  s.frames, s.p50, s.p99, s.max, static_cast<long long>(s.maxFrame));
    return buf;
}

}  // namespace app
