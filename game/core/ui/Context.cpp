#include "game/core/ui/Context.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "game/core/config/ConfigManager.h"

namespace game {
namespace {

std::string Format(const char* fmt, double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// No decimals, halves away from zero; never "-0".
std::string Whole(double value) {
    double r = std::round(value);
    if (r == 0) r = 0;
    return Format("%.0f", r);
}

// Rounds to `decimals` places with halves to even, the way the leading group is rounded.
double RoundHalfEven(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(v * scale) / scale;
    std::fesetround(mode);
    return r;
}

}  // namespace

std::string Context::CompactString(double value, const std::vector<std::string>& suffixes) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value <= 1) return Whole(value);
    // Digits by repeated division; an exact power of ten counts one less (1000 has 3).
    int n = 0;
    double b = value;
    do {
        b /= 10;
        ++n;
    } while (b > 1);
    if (n <= 3 || suffixes.empty()) return Whole(value);
    int g = n % 3 == 0 ? 3 : n % 3;
    double leading = value / std::pow(10.0, n - g);
    int decimals = value / std::pow(10.0, n - g + 2) > 1 ? 0 : 2;
    leading = RoundHalfEven(leading, decimals);
    int index = static_cast<int>(std::ceil(n / 3.0)) - 2;
    int last = static_cast<int>(suffixes.size()) - 1;
    if (n / 3 - 1 > last || index > last) index = last;
    return Format("%.15g", leading) + suffixes[static_cast<size_t>(index)];
}

std::string Context::CompactString(double value) {
    ConfigManager* cfg = ConfigManager::Instance();
    return cfg ? CompactString(value, cfg->currency) : CompactString(value, {});
}

void Context::ResetStateTransform(engine::Transform& trans) {
    ResetStateTransform(trans, glm::vec3(1.0f), glm::vec3(0.0f));
}

void Context::ResetStateTransform(engine::Transform& trans, const glm::vec3& scale) {
    ResetStateTransform(trans, scale, glm::vec3(0.0f));
}

void Context::ResetStateTransform(engine::Transform& trans, const glm::vec3& scale,
                                  const glm::vec3& position) {
    trans.localPosition = position;
    trans.localScale = scale;
    trans.localRotation = glm::quat(1, 0, 0, 0);
}

}  // namespace game
