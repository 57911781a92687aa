#include "app/window/FrameRenderer.h"

#include "app/window/RenderQuality.h"

namespace app {

bool FrameRenderer::Init(const std::string& fontPath, std::string& error, std::string& fontMessage) {
    if (!_fonts.Open(fontPath, fontMessage)) {
        // Drawing goes on without text.
    }
    if (!_unlit.Build(error)) return false;
    _painter.Init(&_fonts, &_unlit);
    return true;
}

FrameStats FrameRenderer::Render(engine::Engine& engine, PixelSize window,
                                 const std::vector<std::shared_ptr<Overlay>>& overlays) {
    FrameStats stats;
    engine::Platform& platform = engine.GetPlatform();
    // The game asks for 30 fps when the player chose the lighter graphics setting.
    const bool high = !(platform.targetFrameRate > 0 && platform.targetFrameRate < 60);
    const RenderQuality quality = RenderQuality::Choose(_glRenderer, high);
    _scene.SetShadowMap(quality.shadowMapSize, quality.shadowDepthBits);
    if (quality.msaaSamples > 0)
        glEnable(GL_MULTISAMPLE);
    else
        glDisable(GL_MULTISAMPLE);
    PixelSize size =
        RenderTarget::FitRenderSize(window, {platform.resolutionWidth, platform.resolutionHeight});
    bool offscreen = !(size == window) && _target.Ensure(size);
    if (!offscreen) size = window;
    stats.renderSize = size;
    if (offscreen)
        _target.Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

    stats.scene = _scene.Render(engine, size.width, size.height);

    // The canvases and overlays are laid out in screen pixels and stay sharp at any resolution.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _painter.Begin(window.width, window.height);
    if (offscreen) {
        glDisable(GL_BLEND);
        _painter.Image(Rect{0, 0, static_cast<float>(window.width), static_cast<float>(window.height)},
                       _target.Texture(), glm::vec4(1), {0, 1}, {1, 0});
        _painter.End();
        _painter.Begin(window.width, window.height);
    }
    stats.widgets = _ui.Draw(engine, _painter, window.width, window.height);
    for (const auto& o : overlays)
        if (o) o->Draw(engine, _painter, window.width, window.height);
    _painter.End();
    return stats;
}

std::vector<uint8_t> FrameRenderer::ReadWindowPixels(PixelSize window) {
    std::vector<uint8_t> pixels(static_cast<size_t>(window.width) * static_cast<size_t>(window.height) * 4);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top. The window is opaque.
    size_t row = static_cast<size_t>(window.width) * 4;
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < window.height; ++y)
        std::copy_n(
            pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(window.height - 1 - y)),
            row, flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

}  // namespace app
