/*
 * Keeps a shortcut's badge current and gives the concrete buttons their shared steps for a press.
 * Enabling adds Refresh to the second tick and also runs it directly, so the badge is right before
 * the first tick arrives. The popup, tutorial and shortcut helpers do nothing when the GUI manager
 * or play screen they need is absent.
 */
#include "game/hud/ShortcutButton.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/config/GymEquimentConfig.h"
#include "game/core/ui/GUIManager.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/SafeHouseCtrl.h"
#include "game/hud/PlayScreen.h"

namespace game {

void ShortcutButton::Refresh() {
    if (auto* badge = notif.Get()) badge->SetActive(BadgeDue());
    RefreshMore();
}

bool ShortcutButton::NextTierAffordable(const GymEquimentConfig& tiers, int current, int gems) {
    // A `current` of -1 asks for tier 0; with four tiers, a `current` of 3 gives 4, which is past
    // the end, so the answer is false.
    const int next = current + 1;
    if (next < 0 || next >= static_cast<int>(tiers.equimentInfors.size())) return false;
    return gems >= tiers.equimentInfors[next].moneyUnlock;
}

void ShortcutButton::OnEnable() {
    if (auto* evm = Evm()) evm->OnEverySecondTick.Add(this, &ShortcutButton::Refresh);
    Refresh();
}

void ShortcutButton::OnDisable() {
    // Only while the hub still exists: asking for it here would build a new one during teardown.
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnEverySecondTick.Remove(this, &ShortcutButton::Refresh);
}

void ShortcutButton::CloseAllPopup() {
    if (auto* gui = GUIManager::Existing()) gui->CloseAllPopup();
}

void ShortcutButton::HideTutorial() {
    if (auto* gui = GUIManager::Existing()) gui->HideTutorial();
}

void ShortcutButton::HideShortcuts() {
    if (auto* hud = PlayScreen::Instance()) hud->ShowButtonHome(false, false);
}

void ShortcutButton::SendTo(HubStation* station) {
    CloseAllPopup();
    SafeHouseCtrl::SendTo(station);
}

void ShortcutButton::VisitSmith(Blacksmith* smith) {
    if (!smith) return;
    smith->StopDelayActiveForce();
    smith->SetForce(false);
    // Triggered before the teleport, so the visit is already started when the avatar is moved.
    smith->OnPlayerTrigger();
    SafeHouseCtrl::TeleportTo(smith->PositionTeleport());
}

}  // namespace game
