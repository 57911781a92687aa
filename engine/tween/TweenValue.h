// How each tweenable value type mixes: start + change x progress, the change between two values,
// the end of a relative tween and the size of a change.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

template <class V>
struct TweenValue;

template <class V>
struct TweenValueArithmetic {
    using Change = V;
    static Change Diff(const V& end, const V& start) { return end - start; }
    static V Offset(const V& start, const V& by) { return start + by; }
};

template <>
struct TweenValue<float> : TweenValueArithmetic<float> {
    static float At(float start, float change, double f) { return static_cast<float>(start + change * f); }
    static double Size(float change) { return std::abs(change); }
};

template <>
struct TweenValue<double> : TweenValueArithmetic<double> {
    static double At(double start, double change, double f) { return start + change * f; }
    static double Size(double change) { return std::abs(change); }
};

// Whole numbers round to the nearest and stay inside the int range; the change is held as a double
// so that a tween across the whole range does not overflow.
template <>
struct TweenValue<int> {
    using Change = double;
    static Change Diff(int end, int start) { return static_cast<double>(end) - static_cast<double>(start); }
    static int Offset(int start, int by) {
        return Clamp(static_cast<double>(start) + static_cast<double>(by));
    }
    static int At(int start, double change, double f) {
        return Clamp(std::round(static_cast<double>(start) + change * f));
    }
    static double Size(double change) { return std::abs(change); }
    static int Clamp(double v) {
        if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        if (!(v < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }
};

template <glm::length_t N>
struct TweenValue<glm::vec<N, float, glm::defaultp>>
    : TweenValueArithmetic<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static V At(const V& start, const V& change, double f) { return start + change * static_cast<float>(f); }
    static double Size(const V& change) { return glm::length(change); }
};

template <class V>
concept Tweenable = requires(const V& v) {
    TweenValue<V>::Diff(v, v);
};

}  // namespace engine
