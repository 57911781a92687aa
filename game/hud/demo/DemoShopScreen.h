// The demonstration's shop screen: tabs of items; the first tab is selected on each appearance.
#pragma once

#include <vector>

#include "game/hud/demo/DemoPanel.h"
#include "game/hud/demo/DemoTabButton.h"

namespace game {

class DemoShopScreen : public DemoPanel<DemoShopScreen, UiPanelType::ScreenDemoShop> {
public:
    std::vector<engine::Ref<DemoTabButton>> tabButtons;

    // Selects the tab at index and deselects the others; an index out of range selects none.
    void SelectTabs(int index);
    int SelectedTab() const { return _selected; }

    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override { SelectTabs(0); }

private:
    int _selected = -1;
};

}  // namespace game
