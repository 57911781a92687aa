// The demonstration's popup that slides in from the side.
#pragma once

#include "game/hud/demo/DemoPanel.h"

namespace game {

class DemoSidePopup : public DemoPanel<DemoSidePopup, UiPanelType::DemoSidePopup> {};

}  // namespace game
