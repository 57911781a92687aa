// The shortcut to the armor blacksmith, whose visit begins at once; its badge shows while the
// gems pay for the next armor tier.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class ArmorUpgradeButton : public ShortcutButton {
public:
    void OpenPopup() override;

protected:
    bool BadgeDue() override;
};

}  // namespace game
