// How readable one colour is on another, as the web's accessibility guidelines measure it:
// relative luminance of sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05), from 1 to 21.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace content {

class Contrast {
public:
    // Body text needs at least this ratio against what it is drawn over.
    static constexpr float kMinimumText = 4.5f;

    static float RelativeLuminance(const glm::vec3& srgb);
    static float Ratio(const glm::vec3& a, const glm::vec3& b);
    // c drawn with its alpha over an opaque colour below.
    static glm::vec3 Over(const glm::vec4& c, const glm::vec3& below);
};

}  // namespace content
