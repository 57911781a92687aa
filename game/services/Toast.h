// Short notices to the player (no video to watch, no internet), shown as the HUD's toasts. The
// texts are also kept for the run, so scripts and tests can read what was shown.
#pragma once

#include <string>
#include <vector>

namespace game {

class Toast {
public:
    static void Show(const std::string& message, float duration);
    static void ShowNoInternet();
    // Every notice of this run, oldest first.
    static const std::vector<std::string>& Shown();
};

}  // namespace game
