// The duel's screen: both fighters' names and health, the 3-2-1 countdown that releases the fight,
// the tap area that attacks, and the power bar whose fill multiplies the avatar's hits.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

// Keeps no health of its own: it reads that from FightManager's fighters, and sends attacks and
// the damage multiplier back to FightManager.
class ScreenFightTouramentMain
    : public TypedPanel<ScreenFightTouramentMain, UiPanelType::ScreenFightTouramentMain> {
public:
    static constexpr float kBattleSeconds = 1.1f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kFightTextSeconds = 0.25f;
    static constexpr float kTapFill = 0.2f;
    // Subtracted per Update, not per second: one tap's 0.2 lasts about 20 frames.
    static constexpr float kDrainPerFrame = 0.01f;
    static constexpr float kDamageLabelSeconds = 1.0f;
    static constexpr float kCloseSeconds = 0.7f;

    // Indexed from 0 by the selected armor; outside the tournament the opponent's sprite comes
    // from here too.
    std::vector<std::string> playerSprite;
    engine::Ref<engine::Button> tap;
    engine::Ref<engine::Label> playerHealth, enemyHealth;
    engine::Ref<engine::Label> playerTakeDmg, enemyTakeDmg;
    engine::Ref<engine::Slider> playerHealthSlider, enemyHealthSlider;
    engine::Ref<engine::Label> countDownFight;
    engine::Ref<engine::GameObject> battleText;
    engine::Ref<engine::Image> playerAvatar, enemyAvatar;
    engine::Ref<engine::Label> enemyName, playerName;
    engine::Ref<engine::GameObject> confetti;
    // The fill amount is itself the stored charge; no separate field mirrors it.
    engine::Ref<engine::Image> powerBar;

    void Tap();
    void UpdateHealth();
    void EndFight(bool state);
    // Takes the fill as a percentage, so Update passes the bar's fraction times 100.
    static float UpdateDmgMul(float fill);
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
    void Update() override;

private:
    engine::Routine CountDown();
    engine::Routine HideDamageLabels();
    engine::Routine CloseSoon();
    std::string EnemySprite();
    // Game time before which a waking HideDamageLabels leaves the labels alone.
    double _hideDamageAt = 0;
};

}  // namespace game
