// The shortcut to the tournament NPC, which opens the tournament; its badge shows while fights are left today
// or a win-streak reward waits.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class LeaderboardButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
