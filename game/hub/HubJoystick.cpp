/*
 * Turns pointer drags into a stick deflection and answers queries for the current axes. The state
 * lives in an engine-wide singleton rather than in the component, so the static calls work without
 * an instance. Update writes the drag, Hold writes the override, and Axes picks between them and
 * the keys.
 */
#include "game/hub/HubJoystick.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

namespace game {
namespace {

struct StickState {
    std::optional<glm::vec2> held;
    std::optional<glm::vec2> drag;
    int dragPointer = -1;
};

// Shortens only vectors longer than 1 and keeps their direction: (3, 4) becomes (0.6, 0.8). Zero
// is returned as it is, with no division.
glm::vec2 Clamped(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

}  // namespace

glm::vec2 HubJoystick::Axes(engine::Engine& engine) {
    auto& s = engine.SingletonState<StickState>();
    if (s.held) return *s.held;
    if (s.drag) return *s.drag;
    return Clamped(engine.GetSystem<engine::Input>().StickDirection());
}

// Each axis is limited separately, so a held (1, 1) stays longer than a drag could reach.
void HubJoystick::Hold(engine::Engine& engine, glm::vec2 axes) {
    engine.SingletonState<StickState>().held = glm::clamp(axes, glm::vec2(-1), glm::vec2(1));
}

void HubJoystick::Release(engine::Engine& engine) {
    engine.SingletonState<StickState>().held.reset();
}

void HubJoystick::Update() {
    auto& s = GetEngine().SingletonState<StickState>();
    const float top = static_cast<float>(GetEngine().GetPlatform().screenHeight) * areaTop;
    for (const engine::PointerEvent& ev : GetEngine().GetSystem<engine::Input>().PointerEvents()) {
        switch (ev.type) {
            case engine::PointerEventType::BeginDrag:
                // The first pointer pressed low enough owns the stick; others are ignored until it
                // is released.
                if (ev.pressPosition.y <= top && s.dragPointer < 0) s.dragPointer = ev.pointerId;
                [[fallthrough]];
            case engine::PointerEventType::Drag:
                if (ev.pointerId == s.dragPointer)
                    s.drag = Clamped((ev.position - ev.pressPosition) / radius);
                break;
            case engine::PointerEventType::EndDrag:
            case engine::PointerEventType::Up:
                if (ev.pointerId == s.dragPointer) {
                    s.dragPointer = -1;
                    s.drag.reset();
                }
                break;
            default:
                break;
        }
    }
}

// Without Update no release would be noticed, and the last drag would keep steering. A held value
// stays.
void HubJoystick::OnDisable() {
    auto& s = GetEngine().SingletonState<StickState>();
    s.dragPointer = -1;
    s.drag.reset();
}

}  // namespace game
