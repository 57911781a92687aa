#include "app/window/GlWindow.h"

#include <SDL2/SDL.h>

#include "app/window/Gl.h"
#include "app/window/RenderQuality.h"

namespace app {

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::Open(const std::string& title, int width, int height, std::string& error,
                    bool allowOffscreen) {
    // The screen saver follows the game's keep-awake request instead of SDL's default of blocking it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    _videoInit = true;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!allowOffscreen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display (SDL found only its " + driver + " video driver)";
        Close();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Plain first, to learn the renderer: a software rasteriser keeps it (multisampling would cost
    // it nearly half its time); a hardware one gets smooth edges when the display offers them.
    if (!Create(title, width, height, 0)) {
        error = std::string("could not create an OpenGL 3.3 window: ") + SDL_GetError();
        Close();
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _renderer = renderer ? renderer : "";
    const int samples = RenderQuality::Choose(_renderer, true).msaaSamples;
    if (samples > 0) {
        DestroyWindow();
        if (!Create(title, width, height, samples) && !Create(title, width, height, 0)) {
            error = std::string("could not create an OpenGL 3.3 window: ") + SDL_GetError();
            Close();
            return false;
        }
    }
    // Vertical sync when offered; the frame pacer still holds the game's own rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

bool GlWindow::Create(const std::string& title, int width, int height, int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) return false;
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        DestroyWindow();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    _samples = samples;
    return true;
}

void GlWindow::DestroyWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    _samples = 0;
}

void GlWindow::Close() {
    DestroyWindow();
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoInit = false;
}

void GlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, &width, &height);
}

float GlWindow::PixelScale() const {
    if (!_window) return 1.0f;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_GL_GetDrawableSize(_window, &pw, &ph);
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

void GlWindow::Swap() {
    if (_window) SDL_GL_SwapWindow(_window);
}

unsigned GlWindow::WindowId() const {
    return _window ? SDL_GetWindowID(_window) : 0;
}

}  // namespace app
