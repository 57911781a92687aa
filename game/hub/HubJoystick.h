// The hub's stick: the raw axes "Horizontal" and "Vertical" in [-1, 1]. A drag that starts anywhere
// in the lower part of the screen deflects it by how far the pointer moved from the press; the
// arrow keys and WASD push it too, and automation can hold it at a value.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Engine.h"

namespace game {

class HubJoystick : public engine::Component {
public:
    float radius = 120.0f;  // pixels of drag for a full deflection
    float areaTop = 0.55f;  // share of the screen's height, from the bottom, that takes drags

    // Held value first, then a drag in progress, then the keys.
    static glm::vec2 Axes(engine::Engine& engine);
    static float Horizontal(engine::Engine& engine) { return Axes(engine).x; }
    static float Vertical(engine::Engine& engine) { return Axes(engine).y; }
    // Held until released, whatever the pointer and keys do.
    static void Hold(engine::Engine& engine, glm::vec2 axes);
    static void Release(engine::Engine& engine);

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
