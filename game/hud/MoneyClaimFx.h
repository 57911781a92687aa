// The coin bursts of the HUD: a reward's coins flying into the coin counter, and the coin a killed
// enemy drops.
#pragma once

#include "engine/ui/Label.h"
#include "game/hud/ClaimFx.h"

namespace game {

class MoneyClaimFx : public ClaimFx {
public:
    static constexpr float kLabelDrop = 150.0f;
    static constexpr float kKillRise = 200.0f;

    engine::Ref<engine::GameObject> moneyIcon;  // the counter's coin, where every coin lands
    engine::Ref<engine::GameObject> spawnTrans;
    engine::Ref<engine::GameObject> maxRdTrans;
    engine::Ref<engine::GameObject> minRdTrans;
    engine::Template moneyIconTemplate;   // a kill coin, with a label "Text"
    engine::Template moneyClaimTemplate;  // a burst coin
    engine::Ref<engine::Label> moneyReward;
    engine::Ref<engine::GameObject> root;  // parent of the kill coins

    // `loops` coins worth `value` in all, one every `interval` real seconds, from `spawn` (or the
    // default origin when there is none).
    void ClaimMoney(double value, engine::Transform* spawn, int loops, float interval);
    void SpawnMoneyInKillEnemy(double value);

protected:
    void Awake() override;
    void Credit(double share) override;
    engine::GameObject* Target() const override { return moneyIcon.Get(); }

private:
    glm::vec3 _originTextPos{0.0f};
};

}  // namespace game
