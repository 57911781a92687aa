/*
 * Checks the badge only with both the game's data and its config at hand, and on a press clears
 * the screen before visiting the hub's smith, who is passed as null without a hub.
 */
#include "game/hud/ArmorUpgradeButton.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool ArmorUpgradeButton::BadgeDue() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    return gm && cfg &&
           NextTierAffordable(cfg->armor, gm->data.armor.currentSelectedIndex, gm->data.user.gem);
}

void ArmorUpgradeButton::OpenPopup() {
    HideShortcuts();
    CloseAllPopup();
    auto* hub = SafeHouseCtrl::Instance();
    VisitSmith(hub ? hub->NPCUpgradeArmor() : nullptr);
}

}  // namespace game
