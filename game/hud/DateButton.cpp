/*
 * Treats a cooldown of zero or less as ready; a press halts the NPC before reading its teleport
 * point, so the target no longer moves, and without one only closes popups.
 */
#include "game/hud/DateButton.h"

#include "game/hub/NPCGirl.h"
#include "game/hub/SafeHouseCtrl.h"
#include "game/hud/PlayScreen.h"

namespace game {

bool DateButton::BadgeDue() {
    return PlayScreen::GetRemainDateNPC() <= 0;
}

void DateButton::OpenPopup() {
    CloseAllPopup();
    auto* hub = SafeHouseCtrl::Instance();
    engine::GameObject* npc = hub ? hub->NPCDate() : nullptr;
    auto* girl = npc ? npc->GetComponent<NPCGirl>() : nullptr;
    if (!girl) return;
    girl->StopMove();
    SafeHouseCtrl::TeleportTo(girl->PositionTeleport());
}

}  // namespace game
