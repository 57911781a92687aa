#include "game/hud/PlayScreen.h"

#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"

namespace game {

namespace {
constexpr uintptr_t kWinListener = 1;
}

void PlayScreen::Show() {
    auto* evm = EventGlobalManager::Instance();
    // Registered before the avatar is spawned, so the avatar's own win handler (newer) runs first and
    // still sees the won stage's totalLv.
    if (evm) evm->OnCompleteLevel.Add(evm, kWinListener, [] { Win(); });
    CheckScene();
    if (evm) evm->OnStartGame.Dispatch();
}

void PlayScreen::CheckScene() {
    auto* gm = GameManager::Instance();
    auto* cm = CharacterManager::Existing();
    if (!gm || !cm) return;
    engine::Scene* scene = cm->GetEngine().GetActiveScene();
    const int armor = gm->data.armor.currentSelectedIndex;
    const bool hub = scene && scene->GetName() == "Gameplay";
    if (hub)
        cm->SpawnPlayer(armor);
    else
        cm->SpawnPlayerInFarm(armor);
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic(hub ? "Background" : "Farm", 0.3f, 0);
}

void PlayScreen::Win() {
    if (auto* gm = GameManager::Existing()) gm->NextLevel();
}

}  // namespace game
