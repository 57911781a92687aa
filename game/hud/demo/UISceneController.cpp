/*
 * Holds the index of the chosen demo panel: Start takes the first, the dropdown changes it, and
 * ShowPanel has the GUI manager make that panel and starts it through IDemoPanel.
 */
#include "game/hud/demo/UISceneController.h"

#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/hud/demo/IDemoPanel.h"

namespace game {

void UISceneController::Start() {
    _panel = demoPanels.empty() ? -1 : 0;
}

void UISceneController::UpdateDropdown() {
    const engine::Dropdown* d = dropdown.Get();
    if (!d) return;
    const int value = d->GetValue();
    // A value past the list keeps the panel chosen before.
    if (value >= 0 && value < static_cast<int>(demoPanels.size())) _panel = value;
}

UiPanelType UISceneController::Chosen() const {
    return _panel < 0 ? UiPanelType::None : demoPanels[static_cast<size_t>(_panel)];
}

bool UISceneController::ShowPanel() {
    GUIManager* gui = GUIManager::Instance();
    if (_panel < 0 || !gui) return false;
    // A null panel and one that is not an IDemoPanel both end as null here, so ShowPanel reports
    // false for either.
    auto* demo = dynamic_cast<IDemoPanel*>(gui->NewPanel(Chosen()));
    if (!demo) return false;
    demo->DemoShow();
    return true;
}

void UISceneController::SetDropDownOptions() {
    engine::Dropdown* d = dropdown.Get();
    if (!d) return;
    // Cleared first, so a repeated call does not list the panels twice.
    d->ClearOptions();
    std::vector<std::string> names;
    for (UiPanelType type : demoPanels) names.push_back(ToString(type));
    d->AddOptions(names);
}

}  // namespace game
