#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

glm::vec2 EventSystem::ToScreen(glm::vec2 p, PointerSpace space) const {
    return space == PointerSpace::Canvas ? Canvas::CanvasToScreen(p, _engine.GetPlatform()) : p;
}

void EventSystem::QueuePointerDown(glm::vec2 p, PointerSpace space, int id) {
    _queue.emplace_back(QueuedPointer{QueuedPointer::Kind::Down, ToScreen(p, space), {}, id});
}
void EventSystem::QueuePointerMove(glm::vec2 p, PointerSpace space, int id) {
    _queue.emplace_back(QueuedPointer{QueuedPointer::Kind::Move, ToScreen(p, space), {}, id});
}
void EventSystem::QueuePointerUp(glm::vec2 p, PointerSpace space, int id) {
    _queue.emplace_back(QueuedPointer{QueuedPointer::Kind::Up, ToScreen(p, space), {}, id});
}
void EventSystem::QueueClick(glm::vec2 p, PointerSpace space, int id) {
    QueuePointerDown(p, space, id);
    QueuePointerUp(p, space, id);
}
void EventSystem::QueueScroll(glm::vec2 p, glm::vec2 delta, PointerSpace space) {
    _queue.emplace_back(QueuedPointer{QueuedPointer::Kind::Scroll, ToScreen(p, space), delta, 0});
}
void EventSystem::QueueText(std::string text) {
    _queue.emplace_back(std::move(text));
}
void EventSystem::QueueKey(UiKey key) {
    _queue.emplace_back(key);
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    auto queue = std::move(_queue);
    _queue.clear();
    for (auto& q : queue) {
        if (auto* p = std::get_if<QueuedPointer>(&q)) {
            switch (p->kind) {
                case QueuedPointer::Kind::Down:
                    PointerDown(p->screen, p->pointerId);
                    break;
                case QueuedPointer::Kind::Move:
                    PointerMove(p->screen, p->pointerId);
                    break;
                case QueuedPointer::Kind::Up:
                    PointerUp(p->screen, p->pointerId);
                    break;
                case QueuedPointer::Kind::Scroll:
                    Scroll(p->screen, p->delta);
                    break;
            }
        } else if (auto* t = std::get_if<std::string>(&q)) {
            Text(*t);
        } else {
            Key(std::get<UiKey>(q));
        }
    }
}

GameObject* EventSystem::ObjectUnder(glm::vec2 screen) const {
    auto hit = UiRaycast::Raycast(_engine, screen);
    return hit ? &hit->graphic->GetGameObject() : nullptr;
}

void EventSystem::Fill(PointerEventData& d, glm::vec2 screen, Canvas* canvasOf) const {
    d.delta = screen - d.position;
    d.position = screen;
    d.hitCamera = nullptr;
    d.canvasPosition = Canvas::ScreenToCanvas(screen, _engine.GetPlatform());
    if (canvasOf) {
        Canvas* root = canvasOf->RootCanvas();
        if (root->renderMode == RenderMode::WorldSpace) {
            d.hitCamera = root->EventCamera();
            d.canvasPosition = screen;
        }
    }
}

void EventSystem::SetSelected(GameObject* go) {
    GameObject* old = _selected.Get();
    if (old == go) return;
    _selected = Ref<GameObject>(go);
    if (old) Execute<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    if (go && _selected.Get() == go) Execute<SelectHandler>(go, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(glm::vec2 screen, int pointerId) {
    if (_pointers.count(pointerId)) PointerUp(_pointers[pointerId].data.position, pointerId);
    auto hit = UiRaycast::Raycast(_engine, screen);
    GameObject* target = hit ? &hit->graphic->GetGameObject() : nullptr;
    PointerState st;
    st.data.pointerId = pointerId;
    st.data.position = screen;
    Fill(st.data, screen, hit ? hit->canvas : nullptr);
    st.data.pressPosition = screen;
    st.data.pressCanvasPosition = st.data.canvasPosition;
    st.data.hit = Ref<GameObject>(target);
    st.pressCanvas = Ref<Canvas>(hit ? hit->canvas : nullptr);

    SetSelected(GetEventHandler<SelectHandler>(target));
    GameObject* press = GetEventHandler<PointerDownHandler>(target);
    if (press) Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(st.data); });
    GameObject* click = GetEventHandler<PointerClickHandler>(target);
    if (!press) press = click;
    st.data.pointerPress = Ref<GameObject>(press);
    st.clickTarget = Ref<GameObject>(click);
    st.data.pointerDrag = Ref<GameObject>(GetEventHandler<DragHandler>(target));
    _pointers[pointerId] = std::move(st);
}

void EventSystem::PointerMove(glm::vec2 screen, int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerState& st = it->second;
    Fill(st.data, screen, st.pressCanvas.Get());
    GameObject* drag = st.data.pointerDrag.Get();
    if (!drag) return;
    if (!st.data.dragging && glm::length(screen - st.data.pressPosition) >= dragThreshold) {
        st.data.dragging = true;
        Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(st.data); });
        GameObject* press = st.data.pointerPress.Get();
        if (press && press != drag) {
            // The drag takes the pointer: the pressed control is released without a click.
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(st.data); });
            st.data.pointerPress = nullptr;
            st.eligibleForClick = false;
        }
    }
    if (st.data.dragging) Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(st.data); });
}

void EventSystem::PointerUp(glm::vec2 screen, int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerState st = std::move(it->second);
    _pointers.erase(it);
    Fill(st.data, screen, st.pressCanvas.Get());
    auto hit = UiRaycast::Raycast(_engine, screen);
    GameObject* under = hit ? &hit->graphic->GetGameObject() : nullptr;
    st.data.hit = Ref<GameObject>(under);
    if (GameObject* press = st.data.pointerPress.Get())
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(st.data); });
    GameObject* click = st.clickTarget.Get();
    if (st.eligibleForClick && click && GetEventHandler<PointerClickHandler>(under) == click)
        Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(st.data); });
    if (st.data.dragging)
        if (GameObject* drop = GetEventHandler<DropHandler>(under))
            Execute<DropHandler>(drop, [&](DropHandler& h) { h.OnDrop(st.data); });
    if (st.data.dragging)
        if (GameObject* drag = st.data.pointerDrag.Get())
            Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(st.data); });
}

void EventSystem::Scroll(glm::vec2 screen, glm::vec2 delta) {
    auto hit = UiRaycast::Raycast(_engine, screen);
    GameObject* target = GetEventHandler<ScrollHandler>(hit ? &hit->graphic->GetGameObject() : nullptr);
    if (!target) return;
    PointerEventData d;
    d.position = screen;
    Fill(d, screen, hit->canvas);
    d.scrollDelta = delta;
    Execute<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::Text(const std::string& text) {
    Execute<TextInputHandler>(_selected.Get(), [&](TextInputHandler& h) { h.OnTextInput(text); });
}

void EventSystem::Key(UiKey key) {
    Execute<TextInputHandler>(_selected.Get(), [&](TextInputHandler& h) { h.OnKey(key); });
}

}  // namespace engine
