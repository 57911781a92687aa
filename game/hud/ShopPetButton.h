// The shortcut to the pet shop, opened at once.
#pragma once

#include "game/hud/ShortcutButton.h"

namespace game {

class ShopPetButton : public ShortcutButton {
public:
    void OpenPopup() override;
};

}  // namespace game
