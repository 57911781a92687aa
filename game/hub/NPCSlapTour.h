// The slap tournament host: opens its popup and leaves the avatar free to walk.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class NPCSlapTour : public HubStation {
public:
    NPCSlapTour() {
        panel = UiPanelType::PopupSlapTourament;
        reTriggerWindow = 0;
        freezesAvatar = false;
        movesAvatar = false;
    }
};

}  // namespace game
