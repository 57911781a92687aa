/*
 * Chooses the drawing settings by looking for known software renderer names anywhere in the
 * driver's string, ignoring case.
 */
#include "app/window/RenderQuality.h"

#include <algorithm>
#include <cctype>

namespace app {

bool RenderQuality::IsSoftware(const std::string& glRenderer) {
    std::string r = glRenderer;
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

RenderQuality RenderQuality::Choose(const std::string& glRenderer, bool highSetting) {
    // Here the high setting enlarges only the shadow map.
    if (IsSoftware(glRenderer)) return RenderQuality{0, highSetting ? 1024 : 512, 16};
    return highSetting ? RenderQuality{4, 2048, 24} : RenderQuality{0, 1024, 24};
}

}  // namespace app
