// The slap duel's screen: both fighters' pictures and health. Nothing in the game opens it yet;
// showing it pauses the music and puts up the player's turn prompt.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class ScreenSlapTouramentMain
    : public TypedPanel<ScreenSlapTouramentMain, UiPanelType::ScreenSlapTouramentMain> {
public:
    // The player's picture per level; the picture shows its entry as a name.
    std::vector<std::string> playerSprite;
    engine::Ref<engine::Label> playerAvatar;
    engine::Ref<engine::Label> enemyAvatar;
    engine::Ref<engine::Label> playerHealth;
    engine::Ref<engine::Label> enemyHealth;
    engine::Ref<engine::Label> playerTakeDmg;
    engine::Ref<engine::Label> enemyTakeDmg;
    engine::Ref<engine::Slider> playerHealthSlider;
    engine::Ref<engine::Slider> enemyHealthSlider;

    void UpdateHealth() {}

protected:
    void Init() override;
};

}  // namespace game
