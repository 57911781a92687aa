// The armor smith's shop: armor tiers raise the health and recovery multipliers.
#pragma once

#include "game/hub/EquipmentShop.h"

namespace game {

class PopupArmorShop : public EquipmentShop<PopupArmorShop, UiPanelType::PopupArmorShop> {};

}  // namespace game
