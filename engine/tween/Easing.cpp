#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift that makes an elastic wave of amplitude a and period p pass through the end value.
float ElasticShift(float a, float p) {
    return a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    t = 2.0f * t - 1.0f;
    if (t < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p);
    return 0.5f * a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// The Flash eases split the time into `count` equal flashes; odd flashes rise from the start value
// to the end value, even ones fall back; `shape` eases each flash.
template <class Shape>
float Flashes(float t, float amount, Shape shape) {
    int count = std::isnan(amount) ? 1 : std::max(1, static_cast<int>(std::lround(amount)));
    float scaled = t * static_cast<float>(count);
    int index = std::clamp(static_cast<int>(std::floor(scaled)), 0, count - 1);
    float u = scaled - static_cast<float>(index);
    float v = shape(u);
    return index % 2 == 0 ? v : 1.0f - v;
}

float InOutPower(float t, float power) {
    if (t < 0.5f) return std::pow(2.0f, power - 1.0f) * std::pow(t, power);
    return 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float OutPower(float t, float power) {
    return 1.0f - std::pow(1.0f - t, power);
}

}  // namespace

bool Easing::IsKnown(Ease ease) {
    auto v = static_cast<int32_t>(ease);
    return v >= static_cast<int32_t>(Ease::Linear) && v <= static_cast<int32_t>(Ease::Custom);
}

float Easing::Evaluate(Ease ease, float t, float amount, float period) {
    const bool defaultAmount = std::isnan(amount);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return InOutPower(t, 2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return OutPower(t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return OutPower(t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return OutPower(t, 5.0f);
        case Ease::InOutQuint:
            return InOutPower(t, 5.0f);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                       : (std::sqrt(std::max(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) + 1.0f) /
                             2.0f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            float a = defaultAmount ? kElasticAmplitude : std::max(1.0f, amount);
            float p =
                period > 0.0f ? period : (ease == Ease::InOutElastic ? kInOutElasticPeriod : kElasticPeriod);
            if (ease == Ease::InElastic) return InElastic(t, a, p);
            if (ease == Ease::OutElastic) return OutElastic(t, a, p);
            return InOutElastic(t, a, p);
        }
        case Ease::InBack: {
            float s = defaultAmount ? kBackOvershoot : amount;
            return (s + 1.0f) * t * t * t - s * t * t;
        }
        case Ease::OutBack: {
            float s = defaultAmount ? kBackOvershoot : amount;
            float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float s = (defaultAmount ? kBackOvershoot : amount) * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
            u -= 2.0f;
            return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
            return Flashes(t, amount, [](float u) { return u; });
        case Ease::InFlash:
            return Flashes(t, amount, [](float u) { return u * u; });
        case Ease::OutFlash:
            return Flashes(t, amount, [](float u) { return OutPower(u, 2.0f); });
        case Ease::InOutFlash:
            return Flashes(t, amount, [](float u) { return InOutPower(u, 2.0f); });
        case Ease::OutQuad:
        case Ease::Custom:
        default:
            return OutPower(t, 2.0f);
    }
}

}  // namespace engine
