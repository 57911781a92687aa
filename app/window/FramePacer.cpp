#include "app/window/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace app {

double FramePacer::TargetPeriod(int targetFrameRate) {
    if (targetFrameRate <= 0) return 1.0 / 60.0;
    return 1.0 / std::clamp(targetFrameRate, 1, 240);
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point prev, Clock::time_point now,
                                                       double period) {
    auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    Clock::time_point next = prev + step;
    if (next + step < now) return now + step;
    return next;
}

float FramePacer::ClampFrameTime(double seconds) {
    if (!(seconds > 0)) return 0.0f;
    return static_cast<float>(std::min(seconds, 0.1));
}

void FramePacer::Reset() {
    _started = false;
}

double FramePacer::Pace(int targetFrameRate) {
    double period = TargetPeriod(targetFrameRate);
    Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        _deadline = NextDeadline(now, now, period);
        return period;
    }
    if (now < _deadline) std::this_thread::sleep_until(_deadline);
    now = Clock::now();
    _deadline = NextDeadline(_deadline, now, period);
    double elapsed = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return elapsed;
}

}  // namespace app
