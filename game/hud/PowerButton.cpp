/*
 * Supplies the shared boost flow with the power boost's own data and effect. Stamp, First and
 * TutorialDone return references into the game manager's data, so they need a game manager to
 * exist. Apply and MultiplierDropped must agree that a multiplier of 1 means no boost is running.
 */
#include "game/hud/PowerButton.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/services/AdPlacement.h"

namespace game {

// With no game manager there is no stamp to measure from, and `time` comes back whole.
int PowerButton::GetRemainX2PowerTime(int time) {
    auto* gm = GameManager::Existing();
    return gm ? RemainOf(gm->data.user.lastX2Power, time) : time;
}

engine::DateTime& PowerButton::Stamp() {
    return Gm()->data.user.lastX2Power;
}

bool& PowerButton::First() {
    return Gm()->data.user.firstX2Power;
}

bool& PowerButton::TutorialDone() {
    return Gm()->data.tutorialData.x2Power;
}

int PowerButton::ConfiguredSeconds() {
    auto* cfg = Cfg();
    return cfg ? cfg->gameCfg.extraFeatureConfig.x2Power : 0;
}

void PowerButton::Apply(bool on) {
    Gm()->SetPowerMul(on ? 2 : 1);
}

bool PowerButton::MultiplierDropped() {
    return Gm()->GetPowerMul() == 1;
}

const std::string& PowerButton::Placement() const {
    return AdPlacement::x2Power;
}

bool PowerButton::ShowsAdIcon() {
    return TutorialDone() && GameManager::EnableAds();
}

}  // namespace game
