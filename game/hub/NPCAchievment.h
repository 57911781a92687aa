// The achievement keeper: opens the achievement list and leaves the avatar free to walk.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class NPCAchievment : public HubStation {
public:
    NPCAchievment() {
        panel = UiPanelType::PopupAchievement;
        reTriggerWindow = 0;
        freezesAvatar = false;
        movesAvatar = false;
    }
};

}  // namespace game
