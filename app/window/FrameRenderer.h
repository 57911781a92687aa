// One window frame: the scene at the game's resolution, then the canvases and overlays at the window's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/window/FontCache.h"
#include "app/window/Overlay.h"
#include "app/window/Painter2D.h"
#include "app/window/RenderTarget.h"
#include "app/window/SceneRenderer.h"
#include "app/window/UiRenderer.h"
#include "app/window/UnlitProgram.h"

namespace app {

struct FrameStats {
    RenderStats scene;
    int widgets = 0;
    PixelSize renderSize;
};

class FrameRenderer {
public:
    // Needs a current OpenGL 3.3 context. Builds what flat frames (the logo's) are drawn with, so the
    // first frame is soon on screen. A font that cannot be loaded is not fatal: fontMessage says so
    // and text is skipped.
    bool Init(const std::string& fontPath, std::string& error, std::string& fontMessage);
    // The 3D scene's programs, for the window to build once its first frame is shown (a frame that
    // needs them sooner builds them itself); false with the reason when a shader does not build.
    bool PrepareScene(std::string& error) { return _scene.Prepare(error); }
    FrameStats Render(engine::Engine& engine, PixelSize window,
                      const std::vector<std::shared_ptr<Overlay>>& overlays);
    // The window's framebuffer as RGBA, top row first (call before the buffers are swapped).
    static std::vector<uint8_t> ReadWindowPixels(PixelSize window);

    // The driver's renderer name, which the drawing quality follows (see RenderQuality).
    void SetGlRenderer(std::string glRenderer) { _glRenderer = std::move(glRenderer); }

    Painter2D& Painter() { return _painter; }
    FontCache& Fonts() { return _fonts; }

private:
    FontCache _fonts;
    UnlitProgram _unlit;  // the painter's, and the scene's sky, trails and particles
    Painter2D _painter;
    SceneRenderer _scene{_unlit};
    UiRenderer _ui;
    RenderTarget _target;
    std::string _glRenderer;
};

}  // namespace app
