/*
 * Offers two ways out of a defeat: both close the popup, may ask for an interstitial ad and load a
 * scene with a callback that shows PlayScreen. Home loads the Gameplay scene, while KeepGoing
 * first saves a timestamp and then loads the current level.
 */
#include "game/combat/PopupDie.h"

#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {
void AskInterstitial(const std::string& placement) {
    auto* gm = GameManager::Existing();
    // The first ad request needs a totalLv of 2; without a GameManager none is made.
    if (!gm || gm->data.user.totalLv <= 1) return;
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(placement, false);
}
void Load(SceneIndex scene) {
    if (auto* loading = LoadingManager::Instance()) loading->LoadScene(scene, [] { PlayScreen::Show(); });
}
}  // namespace

// With OnBossStage false, PopupRevive::CanShowPopupRevive refuses until the flag is set again; the
// zeroed counter then allows one new offer.
void PopupDie::Init() {
    isInited = true;  // open: a second Show does nothing more
    if (auto* gm = Gm()) {
        gm->timeShowRevive = 0;
        gm->OnBossStage = false;
    }
}

void PopupDie::Home() {
    Close();
    AskInterstitial(AdPlacement::homeButton);
    Load(SceneIndex::Gameplay);
}

void PopupDie::KeepGoing() {
    AskInterstitial(AdPlacement::keepgoing);
    auto* gm = Gm();
    if (gm) {
        // Set before SaveData so that the saved data includes it.
        gm->data.user.lastClickPowerUpButton = GetEngine().Clock().Now();
        Database::SaveData(GetEngine(), gm->data);
    }
    Close();
    Load(static_cast<SceneIndex>(gm ? gm->GetCurrentLevel() : static_cast<int>(SceneIndex::Wave1)));
}

void PopupDie::RegisterEvent() {
    if (auto* b = btnHome.Get()) b->onClick.AddListener<PopupDie>(this, &PopupDie::Home);
    if (auto* b = btnKeepGoing.Get()) b->onClick.AddListener<PopupDie>(this, &PopupDie::KeepGoing);
}

void PopupDie::UnregisterEvent() {
    if (auto* b = btnHome.Get()) b->onClick.RemoveListener<PopupDie>(this, &PopupDie::Home);
    if (auto* b = btnKeepGoing.Get()) b->onClick.RemoveListener<PopupDie>(this, &PopupDie::KeepGoing);
}

}  // namespace game
