/*
 * Supplies the shared boost flow with the speed boost's own data and effect. The stamp and both
 * flags are handed out by reference, so a write through them changes the game manager's data
 * directly. Apply switches the game speed between kSpeed and 1.0f, and MultiplierDropped takes
 * exactly 1.0f as the sign that no boost is in force.
 */
#include "game/hud/SpeedButton.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/services/AdPlacement.h"

namespace game {

int SpeedButton::GetRemainX2SpeedTime(int time) {
    auto* gm = GameManager::Existing();
    return gm ? RemainOf(gm->data.user.lastX2Speed, time) : time;
}

engine::DateTime& SpeedButton::Stamp() {
    return Gm()->data.user.lastX2Speed;
}

bool& SpeedButton::First() {
    return Gm()->data.user.firstX2Speed;
}

bool& SpeedButton::TutorialDone() {
    return Gm()->data.tutorialData.x2Speed;
}

// Gives 0 seconds while there is no config to read.
int SpeedButton::ConfiguredSeconds() {
    auto* cfg = Cfg();
    return cfg ? cfg->gameCfg.extraFeatureConfig.x2Speed : 0;
}

void SpeedButton::Apply(bool on) {
    Gm()->SetGameSpeed(on ? kSpeed : 1.0f);
}

bool SpeedButton::MultiplierDropped() {
    return Gm()->GetGameSpeed() == 1.0f;
}

const std::string& SpeedButton::Placement() const {
    return AdPlacement::xSpeed;
}

bool SpeedButton::ShowsAdIcon() {
    return TutorialDone();
}

}  // namespace game
