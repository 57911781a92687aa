/*
 * Opens the revive offer, counts it on the GameManager and answers the two buttons. The revive
 * button asks for a rewarded ad, whose callback revives the current avatar and closes the popup.
 * The close button closes it and runs the stored action.
 */
#include "game/combat/PopupRevive.h"

#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

PopupRevive* PopupRevive::Show(std::function<void()> actionClose) {
    PopupRevive* panel = NewInstance();
    // When AppearBase refuses, the earlier actionClose stays in place and the new one is dropped.
    if (!panel || !panel->AppearBase()) return panel;
    panel->isInited = true;  // open: a second Show does not count another offer
    panel->actionClose = std::move(actionClose);
    if (auto* gm = GameManager::Existing()) gm->timeShowRevive += 1;
    panel->Init();
    return panel;
}

// The counter goes from 0 to 1 with the first Show, so a second offer is refused until
// PopupDie::Init clears it.
bool PopupRevive::CanShowPopupRevive() {
    auto* gm = GameManager::Existing();
    return gm && gm->OnBossStage && gm->timeShowRevive <= 0;
}

void PopupRevive::ButtonRevive() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupRevive> self(this);
    ads->ShowRewardedAds(AdPlacement::playerRevive, [self] {
        // The reward may come after the popup or the avatar is gone.
        PopupRevive* popup = self.Get();
        if (!popup || !popup->isInited) return;
        if (engine::GameObject* avatar = CharacterManager::GetCurrentPlayer())
            if (auto* player = avatar->GetComponent<Player>()) player->Revive();
        popup->Close();
    });
}

void PopupRevive::ButtonClose() {
    Close();
    // Only declining gets here; a granted revive closes the popup without running the action.
    if (actionClose) actionClose();
}

void PopupRevive::RegisterEvent() {
    if (auto* b = btnRevive.Get()) b->onClick.AddListener<PopupRevive>(this, &PopupRevive::ButtonRevive);
    if (auto* b = btnClose.Get()) b->onClick.AddListener<PopupRevive>(this, &PopupRevive::ButtonClose);
}

void PopupRevive::UnregisterEvent() {
    if (auto* b = btnRevive.Get()) b->onClick.RemoveListener<PopupRevive>(this, &PopupRevive::ButtonRevive);
    if (auto* b = btnClose.Get()) b->onClick.RemoveListener<PopupRevive>(this, &PopupRevive::ButtonClose);
}

}  // namespace game
