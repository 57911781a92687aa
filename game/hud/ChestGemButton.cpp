/*
 * Counts the chest as ready at a remaining time of zero or less; a press hides the tutorial while
 * rewardChestDiamond is unset, then teleports if the hub has the chest.
 */
#include "game/hud/ChestGemButton.h"

#include "game/core/GameManager.h"
#include "game/hub/Chest.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool ChestGemButton::BadgeDue() {
    return Chest::GetRemainDiamondChestTime() <= 0;
}

void ChestGemButton::OpenPopup() {
    auto* gm = Gm();
    if (gm && !gm->data.tutorialData.rewardChestDiamond) HideTutorial();
    CloseAllPopup();
    if (auto* hub = SafeHouseCtrl::Instance())
        if (Chest* chest = hub->ChestGem()) SafeHouseCtrl::TeleportTo(chest->PositionTeleport());
}

}  // namespace game
