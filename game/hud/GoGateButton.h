// The shortcut to the gate to the stages; it ends the hub tutorial's gate step.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class GoGateButton : public ShortcutButton {
public:
    void OpenPopup() override;
};

}  // namespace game
