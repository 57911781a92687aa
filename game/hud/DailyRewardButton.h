// The shortcut to the mailbox, which opens the daily reward; its badge shows while a day can be claimed.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class DailyRewardButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
