// Pointer event data and the handler interfaces components implement to receive pointer events.
//
// The event system sends each event to the nearest object, from the one under the pointer up
// through its parents, that has an enabled component implementing the handler; every such
// component on that object gets it.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // movement since the previous event
    glm::vec2 scrollDelta{0.0f};
    bool dragging = false;
    Ref<GameObject> hit;           // the object under the pointer
    Ref<GameObject> pointerPress;  // what got the press
    Ref<GameObject> pointerDrag;   // what gets the drag
    Camera* hitCamera = nullptr;   // the camera of the canvas hit (nothing for overlays)

    // The position in the units of the canvas under the pointer: reference pixels for an
    // overlay, screen pixels for a world-space canvas.
    glm::vec2 canvasPosition{0.0f};
    glm::vec2 pressCanvasPosition{0.0f};  // the press position in the same units
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*e*/) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& /*e*/) {}
};
// Told when a drag ends over the object, before the dragged object hears its end.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Told when the event system selects or deselects the object (input fields take focus so).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

// Keys the event system passes to the selected object, beside typed text.
enum class UiKey { Backspace, Return, Escape };

// Receives typed text and editing keys while its object is selected.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKey(UiKey key) = 0;
};

}  // namespace engine
