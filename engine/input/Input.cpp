#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void Input::QueueKey(KeyCode key, bool down) {
    if (key == KeyCode::Count) return;
    _queue.push_back(Raw{RawType::Key, static_cast<int>(key), down, {}});
}
void Input::QueuePointerDown(int id, glm::vec2 p) {
    _queue.push_back(Raw{RawType::Down, id, true, p});
}
void Input::QueuePointerMove(int id, glm::vec2 p) {
    _queue.push_back(Raw{RawType::Move, id, true, p});
}
void Input::QueuePointerUp(int id, glm::vec2 p) {
    _queue.push_back(Raw{RawType::Up, id, false, p});
}
void Input::QueueReleaseAll() {
    _queue.push_back(Raw{RawType::ReleaseAll, 0, false, {}});
}

void Input::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Sync();
}

void Input::Sync() const {
    // Readers may come before this system's own input phase; whoever asks first applies the queue.
    int64_t frame = _engine.GetTime().frameCount;
    if (frame == _appliedFrame) return;
    auto& self = const_cast<Input&>(*this);
    self._appliedFrame = frame;
    self.Apply();
}

void Input::Apply() {
    _down.fill(false);
    _up.fill(false);
    _events.clear();
    auto queue = std::move(_queue);
    _queue.clear();
    for (const Raw& r : queue) {
        switch (r.type) {
            case RawType::Key:
                ApplyKey(static_cast<size_t>(r.id), r.down);
                break;
            case RawType::Down: {
                if (Pointer* old = FindPointer(r.id)) PointerUp(*old, old->position);  // lost its release
                _pointers.push_back(Pointer{r.id, r.position, r.position, false});
                _lastPosition = r.position;
                _events.push_back(PointerEvent{PointerEventType::Down, r.id, r.position, {}, r.position});
                break;
            }
            case RawType::Move: {
                _lastPosition = r.position;
                Pointer* p = FindPointer(r.id);
                if (!p) break;  // hovering: no gesture
                glm::vec2 delta = r.position - p->position;
                p->position = r.position;
                if (!p->dragging && glm::distance(r.position, p->pressPosition) >= dragThreshold) {
                    p->dragging = true;
                    _events.push_back(
                        PointerEvent{PointerEventType::BeginDrag, r.id, r.position, delta, p->pressPosition});
                }
                if (p->dragging)
                    _events.push_back(
                        PointerEvent{PointerEventType::Drag, r.id, r.position, delta, p->pressPosition});
                break;
            }
            case RawType::Up:
                if (Pointer* p = FindPointer(r.id)) PointerUp(*p, r.position);
                break;
            case RawType::ReleaseAll:
                for (size_t k = 0; k < kKeys; ++k) ApplyKey(k, false);
                while (!_pointers.empty()) PointerUp(_pointers.front(), _pointers.front().position);
                break;
        }
    }
}

void Input::ApplyKey(size_t key, bool down) {
    if (key >= kKeys || _held[key] == down) return;  // key repeat and stray releases change nothing
    _held[key] = down;
    (down ? _down : _up)[key] = true;
}

Input::Pointer* Input::FindPointer(int id) {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == _pointers.end() ? nullptr : &*it;
}

void Input::PointerUp(Pointer& p, glm::vec2 position) {
    glm::vec2 delta = position - p.position;
    Pointer done = p;
    done.position = position;
    std::erase_if(_pointers, [&](const Pointer& q) { return q.id == done.id; });
    _lastPosition = position;
    if (done.dragging)
        _events.push_back(
            PointerEvent{PointerEventType::EndDrag, done.id, position, delta, done.pressPosition});
    _events.push_back(PointerEvent{PointerEventType::Up, done.id, position, delta, done.pressPosition});
    // A click is a press released without having become a drag.
    if (!done.dragging && glm::distance(position, done.pressPosition) < dragThreshold)
        _events.push_back(
            PointerEvent{PointerEventType::Click, done.id, position, delta, done.pressPosition});
}

bool Input::GetKey(KeyCode key) const {
    Sync();
    return key != KeyCode::Count && _held[static_cast<size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) const {
    Sync();
    return key != KeyCode::Count && _down[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) const {
    Sync();
    return key != KeyCode::Count && _up[static_cast<size_t>(key)];
}

glm::vec2 Input::StickDirection() const {
    Sync();
    auto held = [&](KeyCode a, KeyCode b) {
        return _held[static_cast<size_t>(a)] || _held[static_cast<size_t>(b)];
    };
    glm::vec2 d(0);
    if (held(KeyCode::RightArrow, KeyCode::D)) d.x += 1;
    if (held(KeyCode::LeftArrow, KeyCode::A)) d.x -= 1;
    if (held(KeyCode::UpArrow, KeyCode::W)) d.y += 1;
    if (held(KeyCode::DownArrow, KeyCode::S)) d.y -= 1;
    float len = glm::length(d);
    return len > 1.0f ? d / len : d;
}

const std::vector<PointerEvent>& Input::PointerEvents() const {
    Sync();
    return _events;
}

bool Input::AnyPointerHeld() const {
    Sync();
    return !_pointers.empty();
}

glm::vec2 Input::PointerPosition() const {
    Sync();
    return _lastPosition;
}

}  // namespace engine
