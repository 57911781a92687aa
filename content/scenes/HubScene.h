// Where the hub's stations stand: the room, the gate and each station with its colour, its label
// and its teleport spot. The scene builder and the tests read the same table.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/ui/UiPanelType.h"

namespace content {

struct HubStationLayout {
    std::string name;   // the object's name
    std::string label;  // shown above it
    glm::vec3 position;
    glm::vec4 color;
};

class HubScene {
public:
    static constexpr float kRoomHalf = 18.0f;        // the walls stand on ±kRoomHalf along X and Z
    static constexpr float kTriggerRadius = 1.6f;    // a station's trigger volume
    static constexpr float kTeleportOffset = 1.25f;  // the teleport spot, towards the room's centre
    static const glm::vec3 kAvatarSpawn;
    static const std::vector<HubStationLayout>& Stations();
};

// Builds the hub scene (Gameplay): the room, the gate and the stations of the table.
void BuildHubScene(engine::Engine& engine);

}  // namespace content
