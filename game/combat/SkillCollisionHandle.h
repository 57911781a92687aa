// On each meteor: hands its trigger contacts to the shower that made it and deals the meteor's
// flat hit to a living fighter it touches.
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/TriggerListener.h"
#include "game/combat/ICollisionHandler.h"

namespace game {

class SkillCollisionHandle : public engine::Component, public engine::TriggerListener {
public:
    static constexpr double kMeteorDamage = 20;

    // The handler and the component that owns it; contacts after the owner is gone reach nobody.
    void SetHandler(ICollisionHandler* handler, engine::Component* owner);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    ICollisionHandler* _handler = nullptr;
    engine::Ref<engine::Component> _owner;
};

}  // namespace game
