#include <gtest/gtest.h>

#include "app/window/RenderQuality.h"

namespace {

using app::RenderQuality;

TEST(RenderQuality, SoftwareRasterisersDrawWithoutMultisamplingAndASmallerShallowerShadowMap) {
    struct Case {
        const char* renderer;
        bool high;
        RenderQuality want;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true, {0, 1024, 16}},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false, {0, 512, 16}},
        {"softpipe", true, {0, 1024, 16}},
        {"Mesa X11 swrast", true, {0, 1024, 16}},
        {"Google SwiftShader", false, {0, 512, 16}},
        {"Software Rasterizer", true, {0, 1024, 16}},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, {4, 2048, 24}},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false, {0, 1024, 24}},
        {"", true, {4, 2048, 24}},  // unknown: as a hardware renderer
    };
    for (const Case& c : cases) {
        const RenderQuality q = RenderQuality::Choose(c.renderer, c.high);
        EXPECT_EQ(q.msaaSamples, c.want.msaaSamples) << c.renderer << " high " << c.high;
        EXPECT_EQ(q.shadowMapSize, c.want.shadowMapSize) << c.renderer << " high " << c.high;
        EXPECT_EQ(q.shadowDepthBits, c.want.shadowDepthBits) << c.renderer << " high " << c.high;
    }
}

}  // namespace
