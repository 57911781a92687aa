/*
 * Counts the chest as ready at a remaining time of zero or less; a press hides the tutorial while
 * rewardChestCoin is unset, then teleports if the hub has the chest.
 */
#include "game/hud/ChestCoinButton.h"

#include "game/core/GameManager.h"
#include "game/hub/Chest.h"
#include "game/hub/SafeHouseCtrl.h"

namespace game {

bool ChestCoinButton::BadgeDue() {
    return Chest::GetRemainCoinChestTime() <= 0;
}

void ChestCoinButton::OpenPopup() {
    auto* gm = Gm();
    if (gm && !gm->data.tutorialData.rewardChestCoin) HideTutorial();
    CloseAllPopup();
    if (auto* hub = SafeHouseCtrl::Instance())
        if (Chest* chest = hub->ChestCoin()) SafeHouseCtrl::TeleportTo(chest->PositionTeleport());
}

}  // namespace game
