/*
 * Builds the defeat card with a fixed title and message; its single button is the one thing passed
 * to the panel component.
 */
#include "content/ui/PopupSlapLoseTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "game/modes/slap/PopupSlapLose.h"

namespace content {

void BuildPopupSlapLose(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSlapLose>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {860, 700}, {0, 0}, "You lose")->GetGameObject();
    Theme::Text(window, "Body", "Train harder and slap back!", ThemeText::Body, ThemeSurface::Panel,
                {760, 160}, {0, 60});
    // With a height of 130 at -180 the button ends at -245, above the card's lower edge at -350.
    auto* back =
        Theme::Button(window, "BtnBackToGym", ThemeButton::Primary, {400, 130}, {0, -180}, "Back to gym");
    panel->backButton = engine::Ref<engine::Button>(back);
}

}  // namespace content
