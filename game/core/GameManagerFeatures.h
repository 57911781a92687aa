// The steps of the game's start that belong to the layers above the core. Each layer registers its
// own for the run (content/Boot wires them); a step left empty is skipped.
#pragma once

#include <functional>

namespace game {

class GameManager;

struct GameManagerFeatures {
    // The save is loaded: the reminders, or the first notification request.
    std::function<void(GameManager&)> afterLoad;
    // The game manager starts: analytics and the other services.
    std::function<void()> startServices;
    // The game manager starts: the consent step, which runs `done` once it is answered. Gameplay
    // loads only then, so without this step no scene is loaded.
    std::function<void(std::function<void()> done)> consentStep;
    // The first gameplay scene has loaded: the play screen.
    std::function<void()> gameplayLoaded;
    // A kill added to the stage progress, which lives in the stage's own manager.
    std::function<void(int value)> addExp;
    // The first gameplay scene is loading: the ad mediation.
    std::function<void()> startAds;
    // The time away earned the offline reward: its popup.
    std::function<void()> showOfflineReward;
};

}  // namespace game
