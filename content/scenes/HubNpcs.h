// The hub's people: two walkers, the dating girl and the challengers' manager with its slots, each
// with its waypoints; and the challenger models by armor tier.
#pragma once

#include "engine/core/Engine.h"

namespace game {
class PvPNPCManager;
class NPCGirl;
}  // namespace game

namespace content {

class HubNpcs {
public:
    static constexpr int kChallengers = 3;
    static constexpr float kSenseRadius = 1.9f;  // an avatar walking in is within the duel distance

    static engine::Template Challenger(int tier);
    static game::PvPNPCManager* BuildChallengers(engine::Engine& engine);
    static game::NPCGirl* BuildGirl(engine::Engine& engine);
    static void BuildWalkers(engine::Engine& engine);
};

}  // namespace content
