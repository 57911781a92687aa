// The play screen's open-chest button for the chest the avatar stands at: "OPEN" for free once the
// cooldown is over, "OPEN NOW" behind a rewarded ad while it runs. It reads the chest's state each
// time the play screen shows it, also for the other chest without being hidden between.
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class OpenChestButton : public QVBehaviour {
public:
    static constexpr float kFreeFontSize = 92;
    static constexpr float kAdFontSize = 85;

    RewardType rewardType = RewardType::Coin;
    engine::Ref<engine::Label> free;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::ParticleEmitter> effect;

    // Bound to the button (for both chests).
    void ClickButtonCoin();
    void ClaimCoin();
    void ClaimGem();
    // Shown for the chest of that kind: free or by ad, from its remaining time now.
    void Show(RewardType chest);
    void Refresh();

protected:
    void OnEnable() override;

private:
    void Claim(int kind);
    bool IsGem() const { return rewardType != RewardType::Coin; }
};

}  // namespace game
