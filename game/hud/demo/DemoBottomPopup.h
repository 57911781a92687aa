// The demonstration's popup that rises from the bottom edge.
#pragma once

#include "game/hud/demo/DemoPanel.h"

namespace game {

class DemoBottomPopup : public DemoPanel<DemoBottomPopup, UiPanelType::DemoBottomPopup> {};

}  // namespace game
