/*
 * Checks for a template before asking for the panel, then calls OnAppear on it; false means no
 * manager, no template or no panel.
 */
#include "game/hud/OptionalPanel.h"

#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"

namespace game {

bool OptionalPanel::Show(UiPanelType type) {
    GUIManager* gui = GUIManager::Existing();
    if (!gui || !gui->GetTemplate(type)) return false;
    UIPanel* panel = gui->NewPanel(type);
    if (panel) panel->OnAppear();
    return panel != nullptr;
}

}  // namespace game
