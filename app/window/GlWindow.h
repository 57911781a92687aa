// The SDL window with its OpenGL 3.3 core context.
#pragma once

#include <string>

struct SDL_Window;

namespace app {

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Opens a resizable window of width × height screen units; false with a reason when there is
    // no display or no OpenGL 3.3. Without a display SDL can still draw off screen; that is taken
    // only when allowOffscreen (a bounded run such as a screenshot), never for a player's session.
    bool Open(const std::string& title, int width, int height, std::string& error,
              bool allowOffscreen = false);
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // The framebuffer size in pixels (larger than the window on high-density screens).
    void DrawableSize(int& width, int& height) const;
    // Window units to framebuffer pixels.
    float PixelScale() const;
    void Swap();
    SDL_Window* Handle() const { return _window; }
    unsigned WindowId() const;
    // What the driver calls its renderer (GL_RENDERER), and the window's samples per pixel.
    const std::string& Renderer() const { return _renderer; }
    int Samples() const { return _samples; }

private:
    bool Create(const std::string& title, int width, int height, int samples);
    void DestroyWindow();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoInit = false;
    std::string _renderer;
    int _samples = 0;
};

}  // namespace app
