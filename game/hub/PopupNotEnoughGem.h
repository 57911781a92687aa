// Tells the player that their gems do not cover a spend.
#pragma once

#include "game/hub/NotEnoughToast.h"

namespace game {

class PopupNotEnoughGem : public NotEnoughToast<PopupNotEnoughGem, UiPanelType::PopupNotEnoughGem> {};

}  // namespace game
