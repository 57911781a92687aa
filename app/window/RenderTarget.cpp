/*
 * Chooses a render size within a requested pixel budget and owns the offscreen framebuffer drawn
 * at that size. Ensure must succeed before Bind selects the target, and it rebuilds the
 * attachments only when the size changes. The GL calls, including those in Release, need the
 * owning context to be current.
 */
#include "app/window/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace app {

PixelSize RenderTarget::FitRenderSize(PixelSize window, PixelSize requested) {
    if (window.width <= 0 || window.height <= 0) return PixelSize{0, 0};
    // An empty request means no limit, so the window's own size is used.
    if (requested.width <= 0 || requested.height <= 0) return window;
    // The request is a pixel budget for a screen of either orientation: compare long sides and short
    // sides, and only ever scale down.
    double windowLong = std::max(window.width, window.height),
           windowShort = std::min(window.width, window.height);
    double askedLong = std::max(requested.width, requested.height),
           askedShort = std::min(requested.width, requested.height);
    // The tighter side decides, which keeps the aspect ratio. A 1080 × 2400 window with a 1280 ×
    // 720 request gives min(1, 1280/2400, 720/1080) = 0.533, hence 576 × 1280.
    double scale = std::min({1.0, askedLong / windowLong, askedShort / windowShort});
    // A very thin window could round down to 0, which Ensure would refuse.
    int w = std::max(1, static_cast<int>(std::lround(window.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(window.height * scale)));
    return PixelSize{std::min(w, window.width), std::min(h, window.height)};
}

void RenderTarget::Release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed names make a second Release do nothing and make Ensure build afresh.
    _fbo = _color = _depth = 0;
    _size = {};
}

bool RenderTarget::Ensure(PixelSize size) {
    if (_fbo && size == _size) return true;
    // The old target goes first, so a failed Ensure leaves none behind, not one of the previous
    // size.
    Release();
    if (size.width <= 0 || size.height <= 0) return false;
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The default framebuffer is bound again on success too, so callers still have to call Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Release();
        return false;
    }
    _size = size;
    return true;
}

void RenderTarget::Bind() const {
    // Without a built target the name is 0, which selects the default framebuffer. The viewport is
    // left to the caller.
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

}  // namespace app
