// Tells the player that their coins do not cover a spend.
#pragma once

#include "game/hub/NotEnoughToast.h"

namespace game {

class PopupNotEnoughCoint : public NotEnoughToast<PopupNotEnoughCoint, UiPanelType::PopupNotEnoughCoint> {};

}  // namespace game
