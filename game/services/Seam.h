// Stand-ins for what other work is still writing, each marked with what replaces it:
//   LoadingProgress goes to GUIManager's loading overlay and is recorded for tests;
//   ShowNotification, ShowNoInternet -> PopupNotification.Show, PopupNoInternet.Show.
// Audio, loading, analytics and ads reach those parts only through here, so each swap is one place.
// Data, InterShowing and GameSetting go to the game manager when there is one.
#pragma once

#include <string>
#include <vector>

#include "game/core/framework/QVGameSetting.h"
#include "game/core/save/GameData.h"

namespace game {

class Seam {
public:
    // The game manager's data; nothing while there is no game manager.
    static GameData* Data();
    // The game manager's flag (a per-run stand-in without one).
    static bool& InterShowing();
    // The game manager's game setting (the one loaded for the run without one).
    static QVGameSetting& GameSetting();

    struct LoadingBar {
        float target = 0;
        float speed = 0;
        int calls = 0;
    };
    static void LoadingProgress(float progress, float speed);
    static const LoadingBar& Bar();

    // Until the toasts exist their texts go to the log.
    static void ShowNotification(const std::string& message, float duration);
    static void ShowNoInternet();
    static const std::vector<std::string>& Toasts();
};

}  // namespace game
