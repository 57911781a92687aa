// The shortcut to the lucky wheel, which opens the spin; its badge shows while the free spin is ready.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class LuckyWheelButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
