// The pattern of the demonstration panels: a template popup with the demo's show.
#pragma once

#include "game/hud/TemplatePopup.h"
#include "game/hud/demo/IDemoPanel.h"

namespace game {

template <class T, UiPanelType Id>
class DemoPanel : public TemplatePopup<T, Id>, public IDemoPanel {
public:
    void DemoShow() override { T::Show(); }
};

}  // namespace game
