// The shortcut to the gem chest; its badge shows while the free gem chest is ready.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class ChestGemButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
