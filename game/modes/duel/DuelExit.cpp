/*
 * Ends a duel through static calls that look up the shared managers on each call and do nothing
 * when the manager is absent.
 */
#include "game/modes/duel/DuelExit.h"

#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"

namespace game {

// The save follows the credit directly, so the stored data already holds the new balance before a
// scene change begins.
void DuelExit::CreditCoins(double amount) {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->AddMoney(amount);
    Database::SaveData(gm->GetEngine(), gm->data);
}

void DuelExit::CreditGems(int amount) {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->AddGem(amount);
    Database::SaveData(gm->GetEngine(), gm->data);
}

void DuelExit::Interstitial(const std::string& placement) {
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(placement, false);
}

// The play screen is opened from the load callback, not straight after the LoadScene call.
void DuelExit::ToHub() {
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
}

}  // namespace game
