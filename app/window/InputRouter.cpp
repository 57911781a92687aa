#include "app/window/InputRouter.h"

#include "engine/ui/EventSystem.h"

namespace app {

std::optional<engine::KeyCode> InputRouter::MapKey(SDL_Scancode code) {
    using K = engine::KeyCode;
    switch (code) {
        case SDL_SCANCODE_UP:
            return K::UpArrow;
        case SDL_SCANCODE_DOWN:
            return K::DownArrow;
        case SDL_SCANCODE_LEFT:
            return K::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return K::RightArrow;
        case SDL_SCANCODE_W:
            return K::W;
        case SDL_SCANCODE_A:
            return K::A;
        case SDL_SCANCODE_S:
            return K::S;
        case SDL_SCANCODE_D:
            return K::D;
        case SDL_SCANCODE_SPACE:
            return K::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return K::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return K::Escape;  // the phone's back button
        default:
            return std::nullopt;
    }
}

std::optional<engine::UiKey> InputRouter::MapUiKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return engine::UiKey::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::UiKey::Return;
        case SDLK_ESCAPE:
            return engine::UiKey::Escape;
        default:
            return std::nullopt;
    }
}

glm::vec2 InputRouter::ToScreen(float x, float y, int drawableHeight, float pixelScale) {
    return glm::vec2(x * pixelScale, static_cast<float>(drawableHeight) - y * pixelScale);
}

int InputRouter::FingerId(int64_t finger, bool create) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    // The lowest free id from 1, as phones number touches.
    auto taken = [&](int v) {
        for (auto& [f, used] : _fingers)
            if (used == v) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    _fingers[finger] = id;
    return id;
}

void InputRouter::PointerDown(int id, glm::vec2 p) {
    _lastPosition[id] = p;
    for (auto it = _overlays.rbegin(); it != _overlays.rend(); ++it) {
        if (*it && (*it)->WantsPointer(_engine, p)) {
            _captured[id] = *it;
            (*it)->OnPointer(_engine, engine::PointerEvent{engine::PointerEventType::Down, id, p, {}, p});
            return;
        }
    }
    _engine.GetSystem<engine::Input>().QueuePointerDown(id, p);
    engine::EventSystem::Of(_engine).QueuePointerDown(p, engine::PointerSpace::Screen, id);
}

void InputRouter::PointerMove(int id, glm::vec2 p) {
    glm::vec2 last = _lastPosition.count(id) ? _lastPosition[id] : p;
    _lastPosition[id] = p;
    auto cap = _captured.find(id);
    if (cap != _captured.end()) {
        if (auto o = cap->second.lock())
            o->OnPointer(_engine, engine::PointerEvent{engine::PointerEventType::Drag, id, p, p - last, p});
        return;
    }
    _engine.GetSystem<engine::Input>().QueuePointerMove(id, p);
    engine::EventSystem::Of(_engine).QueuePointerMove(p, engine::PointerSpace::Screen, id);
}

void InputRouter::PointerUp(int id, glm::vec2 p) {
    _lastPosition.erase(id);
    auto cap = _captured.find(id);
    if (cap != _captured.end()) {
        if (auto o = cap->second.lock())
            o->OnPointer(_engine, engine::PointerEvent{engine::PointerEventType::Up, id, p, {}, p});
        _captured.erase(cap);
        return;
    }
    _engine.GetSystem<engine::Input>().QueuePointerUp(id, p);
    engine::EventSystem::Of(_engine).QueuePointerUp(p, engine::PointerSpace::Screen, id);
}

void InputRouter::Handle(const SDL_Event& e, int drawableWidth, int drawableHeight, float pixelScale,
                         WindowEvents& out) {
    engine::Input& input = _engine.GetSystem<engine::Input>();
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.quit = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.focused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.focused = false;
                    input.QueueReleaseAll();
                    _fingers.clear();
                    _captured.clear();
                    _lastPosition.clear();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Editing keys repeat for a selected text field; the game sees each key once.
            if (e.type == SDL_KEYDOWN)
                if (auto k = MapUiKey(e.key.keysym.sym)) engine::EventSystem::Of(_engine).QueueKey(*k);
            if (e.key.repeat) break;
            if (auto k = MapKey(e.key.keysym.scancode)) input.QueueKey(*k, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            engine::EventSystem::Of(_engine).QueueText(e.text.text);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            glm::vec2 at =
                ToScreen(static_cast<float>(mx), static_cast<float>(my), drawableHeight, pixelScale);
            // Notches of the wheel, positive up and right; scroll views apply their own sensitivity.
            glm::vec2 notches(e.wheel.preciseX, e.wheel.preciseY);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            engine::EventSystem::Of(_engine).QueueScroll(at, notches, engine::PointerSpace::Screen);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touch events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(0, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                                        drawableHeight, pixelScale));
            else
                PointerUp(0, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                                      drawableHeight, pixelScale));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(0, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y),
                                    drawableHeight, pixelScale));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            glm::vec2 p(e.tfinger.x * static_cast<float>(drawableWidth),
                        (1.0f - e.tfinger.y) * static_cast<float>(drawableHeight));
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN)
                PointerDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                PointerMove(id, p);
            else {
                PointerUp(id, p);
                _fingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace app
