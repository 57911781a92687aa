// The trigger volume around a hub NPC, on a child of its own so that the NPC's body alone meets
// the waypoints: tells the NPC what enters and leaves it.
#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/hub/NPCPatrol.h"

namespace game {

class NPCSense : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<NPCPatrol> npc;

    void OnTriggerEnter(engine::Collider& other) override {
        if (auto* n = npc.Get(); n && n->IsEnabled()) n->OnSenseEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (auto* n = npc.Get(); n && n->IsEnabled()) n->OnSenseExit(other);
    }
};

}  // namespace game
