// The demonstration's centred popup: the base appearance and nothing more.
#pragma once

#include "game/hud/demo/DemoPanel.h"

namespace game {

class DemoPopup : public DemoPanel<DemoPopup, UiPanelType::DemoPopup> {};

}  // namespace game
