// The mailbox: walking in opens the daily reward and holds the avatar until it closes.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class MailBox : public HubStation {
public:
    MailBox() {
        panel = UiPanelType::PopupDailyReward;
        reTriggerWindow = 0.5f;
        freezesAvatar = true;
        movesAvatar = false;
    }
};

}  // namespace game
