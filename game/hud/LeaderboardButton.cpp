/*
 * Sends the player to the tournament NPC, and on the first press marks the first-fight tutorial as
 * done before hiding its hint.
 */
#include "game/hud/LeaderboardButton.h"

#include "game/core/GameManager.h"
#include "game/hub/SafeHouseCtrl.h"
#include "game/modes/duel/PopupFightTourament.h"

namespace game {

bool LeaderboardButton::BadgeDue() {
    return PopupFightTourament::GetCurrentFightNumToDay() > 0 || PopupFightTourament::HaveReward();
}

void LeaderboardButton::OpenPopup() {
    if (auto* gm = Gm(); gm && !gm->data.tutorialData.firstFight) {
        gm->data.tutorialData.firstFight = true;  // saved with the next save
        HideTutorial();
    }
    auto* hub = SafeHouseCtrl::Instance();
    // Without a hub the target is null, and SendTo still gets the call.
    SendTo(hub ? hub->NPCFightTour() : nullptr);
}

}  // namespace game
