// The shortcut to the weapon blacksmith, whose visit begins at once (ending the hub tutorial's
// weapon step); its badge shows while the gems pay for the next weapon tier.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class WeaponUpgradeButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
