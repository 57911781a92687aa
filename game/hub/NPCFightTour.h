// The tournament host: pulls the avatar close and opens the fight tournament.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class NPCFightTour : public HubStation {
public:
    NPCFightTour() {
        panel = UiPanelType::PopupFightTourament;
        reTriggerWindow = 0.5f;
        freezesAvatar = true;
        movesAvatar = true;
    }
};

}  // namespace game
