/*
 * Leaves the card for the gameplay scene, opening the play screen from the load's callback.
 */
#include "game/modes/slap/PopupSlapLose.h"

#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"

namespace game {

void PopupSlapLose::BackToGym() {
    Close();
    // Without a loading manager the card just closes.
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
}

void PopupSlapLose::RegisterEvent() {
    if (auto* b = backButton.Get()) b->onClick.AddListener<PopupSlapLose>(this, &PopupSlapLose::BackToGym);
}

// Must name the same object and method as RegisterEvent for the listener to match.
void PopupSlapLose::UnregisterEvent() {
    if (auto* b = backButton.Get()) b->onClick.RemoveListener<PopupSlapLose>(this, &PopupSlapLose::BackToGym);
}

}  // namespace game
