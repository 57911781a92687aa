// Turns SDL's window, keyboard, mouse and touch events into the engine's input, the UI's pointer
// and text events, and app events.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/window/Overlay.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace app {

struct WindowEvents {
    bool quit = false;
    std::optional<bool> minimised;  // set when it changed
    std::optional<bool> focused;
};

class InputRouter {
public:
    InputRouter(engine::Engine& engine, std::vector<std::shared_ptr<Overlay>>& overlays)
        : _engine(engine), _overlays(overlays) {}

    // drawableWidth/Height are the framebuffer's pixels; pixelScale is pixels per window unit.
    void Handle(const SDL_Event& e, int drawableWidth, int drawableHeight, float pixelScale,
                WindowEvents& out);

    // Movement keys by their place on the keyboard (WASD stays under the left hand on any layout).
    static std::optional<engine::KeyCode> MapKey(SDL_Scancode code);
    // Editing keys for the selected text field, by their meaning.
    static std::optional<engine::UiKey> MapUiKey(SDL_Keycode key);
    // Window units (origin top-left) to screen pixels (origin bottom-left).
    static glm::vec2 ToScreen(float x, float y, int drawableHeight, float pixelScale);

private:
    void PointerDown(int id, glm::vec2 p);
    void PointerMove(int id, glm::vec2 p);
    void PointerUp(int id, glm::vec2 p);
    int FingerId(int64_t finger, bool create);

    engine::Engine& _engine;
    std::vector<std::shared_ptr<Overlay>>& _overlays;
    std::map<int, std::weak_ptr<Overlay>> _captured;  // pointers an overlay took
    std::map<int64_t, int> _fingers;
    std::map<int, glm::vec2> _lastPosition;
};

}  // namespace app
