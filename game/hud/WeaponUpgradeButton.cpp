/*
 * Weighs the gems against the next weapon tier's price for the badge, and on a press clears the
 * screen before the smith's visit.
 */
#include "game/hud/WeaponUpgradeButton.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool WeaponUpgradeButton::BadgeDue() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    return gm && cfg &&
           NextTierAffordable(cfg->weapon, gm->data.weapon.currentSelectedIndex, gm->data.user.gem);
}

void WeaponUpgradeButton::OpenPopup() {
    HideShortcuts();
    HideTutorial();
    // Needed here because VisitSmith, unlike SendTo, does not close the popups itself.
    CloseAllPopup();
    auto* hub = SafeHouseCtrl::Instance();
    VisitSmith(hub ? hub->NPCUpgradeWeapon() : nullptr);
}

}  // namespace game
