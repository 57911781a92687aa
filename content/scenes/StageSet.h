// The set every 3D scene is played on: a sky that fades into fog at the horizon, a tiled ground,
// a sun that casts shadows, and a camera rig above and behind the action.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {
class Atmosphere;
class Camera;
class Light;
class MeshRenderer;
class VirtualCamera;
}  // namespace engine

namespace content {

struct StageSetLook {
    // Ground: groundSize.x by groundSize.y metres (along X and Z) centred on the origin, in a
    // checker of square tiles of the two colours.
    glm::vec2 groundSize{60.0f, 60.0f};
    float tileSize = 2.0f;
    glm::vec4 tileColor{0.45f, 0.66f, 0.38f, 1.0f};
    glm::vec4 tileColorAlt{0.37f, 0.57f, 0.32f, 1.0f};
    // Agents walk the ground (a navigation surface on it).
    bool navMesh = true;
    // The tiles run on past the ground to where the fog hides them, so the floor never ends in
    // mid-air; the walkable part stays groundSize.
    bool floorToFog = true;

    // Sky from the zenith to the horizon; the fog takes the horizon's colour, so the ground's
    // edge melts into the sky.
    glm::vec3 skyTop{0.27f, 0.50f, 0.86f};
    glm::vec3 skyHorizon{0.74f, 0.85f, 0.95f};
    float fogStart = 22.0f;  // metres from the camera
    float fogEnd = 80.0f;

    // Sun: its rotation in degrees (pitch down from the horizon, then yaw) and strength.
    glm::vec3 sunAngles{55.0f, -35.0f, 0.0f};
    float sunIntensity = 0.9f;

    // Camera: at cameraFocus + cameraOffset, looking at cameraFocus + cameraAim. +Z is ahead, so a
    // negative Z offset puts it behind the action, and aiming ahead shows the arena in front of
    // the focus with a band of sky above it.
    glm::vec3 cameraFocus{0.0f, 0.0f, 0.0f};
    glm::vec3 cameraOffset{0.0f, 8.0f, -10.0f};
    glm::vec3 cameraAim{0.0f, 0.0f, 8.0f};
    float fieldOfView = 60.0f;
};

struct StageSet {
    engine::Camera* camera = nullptr;          // "Main Camera", tagged MainCamera
    engine::VirtualCamera* rig = nullptr;      // "StageCam": the camera the brain shows
    engine::Light* sun = nullptr;              // "Sun"
    engine::Atmosphere* atmosphere = nullptr;  // "Sky": the sky gradient and the fog
    engine::GameObject* ground = nullptr;      // "Ground": groundSize, walkable
    engine::MeshRenderer* floor = nullptr;     // on "Ground/Floor": the tiled plane

    // Builds the set into the engine's scene being built (call from a scene builder).
    static StageSet Build(engine::Engine& engine, const StageSetLook& look = {});

    // The rig keeps its offset to the target and its aim ahead of it (rigid unless damping is
    // given, in seconds).
    void Follow(engine::GameObject& target, float damping = 0.0f) const;
};

}  // namespace content
