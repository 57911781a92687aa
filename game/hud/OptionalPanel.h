// Opens a panel by its type through the panel manager when the game's content has a template for
// it, and does nothing otherwise: for the panels the HUD opens whose screens come with other
// parts of the game (the not-enough-currency popups, the duel and date screens).
#pragma once

#include "game/core/ui/UiPanelType.h"

namespace game {

class OptionalPanel {
public:
    // Whether a panel was shown.
    static bool Show(UiPanelType type);
};

}  // namespace game
