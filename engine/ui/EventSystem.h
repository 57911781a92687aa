// Routes pointer, text and key input to the UI, in the Input phase of the frame.
//
// The front end queues events; they are hit-tested against the draw order at the start of the
// next frame. The same routing can run at once (the headless runner's taps do). A press goes to
// the nearest object under the pointer that handles presses; a click is raised when the release
// comes back over the same click handler and no drag took the pointer away; a drag starts once
// the pointer moved dragThreshold pixels, and a drag handler other than the pressed object
// cancels the press.
#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;

enum class PointerSpace {
    Screen,  // screen pixels, origin bottom-left
    Canvas,  // reference pixels of the overlay canvases, origin bottom-left
};

class EventSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::UiEvents; }
    explicit EventSystem(Engine& engine) : _engine(engine) {}
    static EventSystem& Of(Engine& engine) { return engine.GetSystem<EventSystem>(); }

    float dragThreshold = 10.0f;  // screen pixels

    // Queued; handled in the next frame's Input phase.
    void QueuePointerDown(glm::vec2 p, PointerSpace space = PointerSpace::Screen, int pointerId = 0);
    void QueuePointerMove(glm::vec2 p, PointerSpace space = PointerSpace::Screen, int pointerId = 0);
    void QueuePointerUp(glm::vec2 p, PointerSpace space = PointerSpace::Screen, int pointerId = 0);
    void QueueClick(glm::vec2 p, PointerSpace space = PointerSpace::Screen, int pointerId = 0);
    void QueueScroll(glm::vec2 p, glm::vec2 delta, PointerSpace space = PointerSpace::Screen);
    void QueueText(std::string text);
    void QueueKey(UiKey key);

    // Handled at once.
    void PointerDown(glm::vec2 screen, int pointerId = 0);
    void PointerMove(glm::vec2 screen, int pointerId = 0);
    void PointerUp(glm::vec2 screen, int pointerId = 0);
    void Scroll(glm::vec2 screen, glm::vec2 delta);
    void Text(const std::string& text);
    void Key(UiKey key);

    glm::vec2 ToScreen(glm::vec2 p, PointerSpace space) const;
    // The object a pointer at this screen position would hit, or nothing.
    GameObject* ObjectUnder(glm::vec2 screen) const;
    bool IsPointerDown(int pointerId = 0) const { return _pointers.count(pointerId) != 0; }

    GameObject* GetSelected() const { return _selected.Get(); }
    void SetSelected(GameObject* go);

    // The nearest object from go up its parents with an enabled component of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls fn on every enabled component of type H on go; returns whether there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn fn);

    void OnPhase(FramePhase phase) override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> clickTarget;
        Ref<Canvas> pressCanvas;
        bool eligibleForClick = true;
    };
    struct QueuedPointer {
        enum class Kind { Down, Move, Up, Scroll } kind;
        glm::vec2 screen;
        glm::vec2 delta;
        int pointerId;
    };
    using Queued = std::variant<QueuedPointer, std::string, UiKey>;

    void Fill(PointerEventData& d, glm::vec2 screen, Canvas* canvasOf) const;

    Engine& _engine;
    std::deque<Queued> _queue;
    std::map<int, PointerState> _pointers;
    Ref<GameObject> _selected;
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->GetTransform().GetParent()) {
        if (!g->ActiveInHierarchy() || g->IsDestroyRequested()) continue;
        for (auto& c : g->Components())
            if (c->IsEnabled() && dynamic_cast<H*>(c.get())) return g;
    }
    return nullptr;
}

template <class H, class Fn>
bool EventSystem::Execute(GameObject* go, Fn fn) {
    if (!go || !go->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (c->IsEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !targets.empty();
}

}  // namespace engine
