// How finely the window draws: multisampling and the shadow map's size, from the graphics setting
// and the renderer the driver reports. A software rasteriser pays for every sample and texel on the
// CPU and keeps every texture in the process's own memory, so it gets no multisampling and a
// smaller shadow map of 16-bit depths (ample for a light view fitted to the casters' depth range).
#pragma once

#include <string>

namespace app {

struct RenderQuality {
    int msaaSamples = 4;
    int shadowMapSize = 2048;
    int shadowDepthBits = 24;

    // True for renderers that rasterise on the CPU (Mesa's llvmpipe, softpipe and swrast, SwiftShader).
    static bool IsSoftware(const std::string& glRenderer);
    // highSetting: the player's high-performance graphics setting (the game then asks for 60 fps).
    static RenderQuality Choose(const std::string& glRenderer, bool highSetting);
    bool operator==(const RenderQuality&) const = default;
};

}  // namespace app
