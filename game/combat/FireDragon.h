// The dragon's fire breath: a volume that burns every living fighter it touches for a share of the
// avatar's damage, switched on a moment after the breath starts.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class FireDragon : public QVBehaviour, public engine::TriggerListener {
public:
    static constexpr float kIgniteDelay = 0.3f;  // real seconds

    engine::Ref<engine::Collider> hitCol;
    float dmgPercent = 0.5f;  // a factor of the avatar's damage, not a percent
    double dmg = 0;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
