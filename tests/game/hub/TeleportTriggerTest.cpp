/*
 * Moves a character straight into a sphere trigger through its transform and counts the enter and
 * exit calls a listener on the trigger's object receives. The engine is first stepped twice with
 * the character far away, then the move is made and one more step is run. The whole sequence is
 * repeated with time running and with time stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"

namespace {

struct Counter : engine::Component, engine::TriggerListener {
    int enters = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

// A station's popup opens on the enter its trigger hears, so a teleport must raise exactly one,
// including while a popup has paused the game.
TEST(TeleportTrigger, ACharacterTeleportedIntoATriggerRaisesOneEnterOnTheNextStepAtAnyTimeScale) {
    // A new engine for each scale starts the counter at zero again, so the expected counts are the
    // same in both runs.
    for (float scale : {1.0f, 0.0f}) {
        engine::Engine e;
        auto* zone = e.CreateGameObject("Station");
        zone->GetTransform().SetPosition({10, 0, 0});
        auto* trigger = zone->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.5f;
        auto* counter = zone->AddComponent<Counter>();
        auto* avatar = e.CreateGameObject("Avatar");
        auto* cc = avatar->AddComponent<engine::CharacterController>();
        cc->center = {0, 1, 0};
        e.StepFrames(2);
        e.SetTimeScale(scale);
        // With the zone at x 10 and the controller's centre one unit up, the centres are about
        // 1.12 apart (0.5 across, 1 up). That is inside the radius of 1.5 whatever the size of the
        // capsule.
        avatar->GetTransform().SetPosition({10.5f, 0, 0});
        EXPECT_EQ(counter->enters, 0) << "nothing before the step";
        e.StepFrames(1);
        EXPECT_EQ(counter->enters, 1) << "scale " << scale;
        // A trigger that reported an overlap again on each step would have counted 31 enters by
        // now.
        e.StepFrames(30);
        EXPECT_EQ(counter->enters, 1) << "scale " << scale;
        avatar->GetTransform().SetPosition({0, 0, 0});
        e.StepFrames(1);
        EXPECT_EQ(counter->exits, 1) << "scale " << scale;
    }
}

}  // namespace
