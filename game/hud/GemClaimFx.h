// The gem bursts of the HUD: a reward's gems flying into the gem counter, and the gem a killed
// enemy sometimes drops.
#pragma once

#include "engine/ui/Label.h"
#include "game/hud/ClaimFx.h"

namespace game {

class GemClaimFx : public ClaimFx {
public:
    static constexpr float kLabelDrop = 150.0f;

    engine::Ref<engine::GameObject> gemIcon;  // the counter's gem, where every gem lands
    engine::Ref<engine::GameObject> spawnTrans;
    engine::Ref<engine::GameObject> maxRdTrans;
    engine::Ref<engine::GameObject> minRdTrans;
    engine::Template gemIconTemplate;   // a kill gem, with a label "Text"
    engine::Template gemClaimTemplate;  // a burst gem
    engine::Ref<engine::Label> gemReward;

    // `loops` gems worth `value` in all, one every `interval` real seconds, from `spawn` (or the
    // default origin when there is none), or from a position.
    void ClaimGem(int value, engine::Transform* spawn, int loops, float interval);
    void ClaimGem(int value, glm::vec3 spawn, int loops, float interval);
    void SpawnGemInKillEnemy(int value);

protected:
    void Awake() override;
    void Credit(double share) override;
    engine::GameObject* Target() const override { return gemIcon.Get(); }

private:
    void Burst(int value, const glm::vec3* spawn, int loops, float interval);

    glm::vec3 _originTextPos{0.0f};
};

}  // namespace game
