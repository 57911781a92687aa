// The shortcut to the date NPC, who stops walking; its badge shows once the date cooldown is over.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class DateButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
