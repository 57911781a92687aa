// The demonstration scene's controller: a dropdown picks one of the demo panels and a button
// shows it, to preview the panel and button animations.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/UiPanelType.h"

namespace game {

class UISceneController : public QVBehaviour {
public:
    engine::Ref<engine::Dropdown> dropdown;
    // The panels to choose from; each is built by the panel manager and shows through IDemoPanel.
    std::vector<UiPanelType> demoPanels;

    // Takes the panel at the dropdown's value.
    void UpdateDropdown();
    // Shows the chosen panel; false when none is chosen or it cannot be shown.
    bool ShowPanel();
    // One option per panel, labelled with the panel's type name.
    void SetDropDownOptions();
    UiPanelType Chosen() const;

protected:
    void Start() override;

private:
    int _panel = -1;
};

}  // namespace game
