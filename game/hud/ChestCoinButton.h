// The shortcut to the coin chest; its badge shows while the free coin chest is ready.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class ChestCoinButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
