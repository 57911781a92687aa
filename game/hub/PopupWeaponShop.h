// The weapon smith's shop: weapon tiers raise the damage and critical-damage multipliers.
#pragma once

#include "game/hub/EquipmentShop.h"

namespace game {

class PopupWeaponShop : public EquipmentShop<PopupWeaponShop, UiPanelType::PopupWeaponShop> {};

}  // namespace game
