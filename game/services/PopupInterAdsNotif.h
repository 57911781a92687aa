// The notice before an interstitial: counts down "Ads in 2s", 1 and 0 over a draining ring, then
// starts the ad and gives the player 2 gems for watching. It keeps GameManager::interShowing set
// from its opening until the ad's end step clears it.
#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupInterAdsNotif : public TypedPanel<PopupInterAdsNotif, UiPanelType::PopupInterAdsNotif> {
public:
    static constexpr int GemReward = 2;
    static constexpr const char* TimerFormat = "Ads in {0}s";

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::GameObject> gemImg;

    // Opens the notice; onClose runs when the countdown of `delay` seconds is over.
    static PopupInterAdsNotif* Show(std::function<void()> onClose, int delay);
    void Init(std::function<void()> onClose, int delay);

private:
    engine::Routine Countdown(int delay);
    void ClaimGems();

    std::function<void()> _onClose;
    engine::RoutineHandle _timerRoutine;
};

}  // namespace game
