/*
 * Wires the tab buttons to SelectTabs, which marks at most one tab as selected.
 */
#include "game/hud/demo/DemoShopScreen.h"

namespace game {

void DemoShopScreen::SelectTabs(int index) {
    // An index outside the tabs becomes -1, which matches no tab: with three tabs, index 3
    // deselects them all.
    _selected = index >= 0 && index < static_cast<int>(tabButtons.size()) ? index : -1;
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (auto* tab = tabButtons[i].Get()) tab->SetSelected(static_cast<int>(i) == _selected);
}

void DemoShopScreen::RegisterEvent() {
    TemplatePopup::RegisterEvent();
    // The tab's position doubles as the listener's key, which UnregisterEvent uses to remove it,
    // so the order of tabButtons must not change in between.
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (DemoTabButton* tab = tabButtons[i].Get())
            if (engine::Button* b = tab->GetButton())
                b->onClick.AddListener(this, i, [this, index = static_cast<int>(i)] { SelectTabs(index); });
}

void DemoShopScreen::UnregisterEvent() {
    TemplatePopup::UnregisterEvent();
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (DemoTabButton* tab = tabButtons[i].Get())
            if (engine::Button* b = tab->GetButton()) b->onClick.RemoveListener(this, i);
}

}  // namespace game
