// The hub's 3D prize wheel: a disc of eight slices on an A-frame under its pointer, its label and
// marker, its trigger and teleport spot, and the camera that faces it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"

namespace game {
class CameraManager;
class LuckyWheel;
}  // namespace game

namespace content {

class LuckyWheelStation {
public:
    static constexpr float kHubHeight = 2.9f;  // the disc's centre above the floor
    static constexpr float kRadius = 1.5f;
    static constexpr float kTriggerRadius = 1.6f;
    static constexpr float kTeleportOffset = 1.25f;

    // Builds the wheel at `at`, its face (local z) turned `yawDegrees` about the vertical, and
    // gives the scene's camera manager its wheel camera.
    static game::LuckyWheel* Build(engine::Engine& e, glm::vec3 at, float yawDegrees,
                                   game::CameraManager& cams);
};

}  // namespace content
