/*
 * Hides the shortcuts, then uses SendTo; without a hub it passes null, and the popups still close.
 */
#include "game/hud/ShopPetButton.h"

#include "game/hub/SafeHouseCtrl.h"

namespace game {

void ShopPetButton::OpenPopup() {
    HideShortcuts();
    auto* hub = SafeHouseCtrl::Instance();
    SendTo(hub ? hub->NPCPetShop() : nullptr);
}

}  // namespace game
