// One wave of a stage: its groups of enemies, the trigger volume that engages the avatar, and the
// reset that shows the wave again at full health each time it is handed out.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ChildWave;
class Enemy;

class Wave : public QVBehaviour, public engine::TriggerListener {
public:
    std::vector<engine::Ref<ChildWave>> childWave;
    engine::Ref<engine::Collider> colliderTrigger;
    std::vector<engine::Template> enemy;  // the templates its groups pick from
    std::vector<engine::Ref<Enemy>> enemies;

    void Spawn();
    void ResetWave();
    void ResetPosition();
    // Hides every enemy while the boss fights.
    void RespawnEnemy();
    // The whole wave turns on the avatar.
    void AttackPlayer();
    // True when every enemy is dead (an empty wave is over).
    bool EndWave() const;
    // The living enemy of this wave nearest to from, or null when none is left.
    Enemy* NearestLivingEnemy(const glm::vec3& from) const;
    bool CanAttackWave() const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};

}  // namespace game
