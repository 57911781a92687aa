// The skill trainer: opens the skill list and leaves the avatar free to walk.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class NPCSKillShop : public HubStation {
public:
    NPCSKillShop() {
        panel = UiPanelType::PopupSkillSort;
        reTriggerWindow = 0;
        freezesAvatar = false;
        movesAvatar = false;
    }
};

}  // namespace game
