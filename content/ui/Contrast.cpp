/*
 * Undoes the sRGB curve of each channel and weighs the three into one luminance, which Ratio
 * compares; Ratio sees no alpha, so a translucent colour must go through Over first.
 */
#include "content/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace content {

float Contrast::RelativeLuminance(const glm::vec3& srgb) {
    auto linear = [](float c) {
        c = std::clamp(c, 0.0f, 1.0f);
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(srgb.r) + 0.7152f * linear(srgb.g) + 0.0722f * linear(srgb.b);
}

float Contrast::Ratio(const glm::vec3& a, const glm::vec3& b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The brighter goes on top, so argument order is irrelevant: black and white give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec3 Contrast::Over(const glm::vec4& c, const glm::vec3& below) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return glm::vec3(c) * a + below * (1.0f - a);
}

}  // namespace content
