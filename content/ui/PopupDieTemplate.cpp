/*
 * Builds a fixed defeat window and wires its two buttons to the panel component. The texts and the
 * star never change after building, so they are not kept in references; what the buttons do is
 * decided by the panel, as no handler is attached here.
 */
#include "content/ui/PopupDieTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/PopupDie.h"

namespace content {

void BuildPopupDie(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupDie>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {860, 800}, {0, 0}, "Defeated")->GetGameObject();
    Theme::Text(window, "Subtitle", "Power up in the gym, or try the stage again", ThemeText::Body,
                ThemeSurface::Panel, {760, 110}, {0, 190});
    Theme::Icon(window, "StarIcon", ThemeIcon::Star, 150, {0, 30});
    auto* keep =
        Theme::Button(window, "BtnKeepGoing", ThemeButton::Primary, {420, 130}, {0, -160}, "Keep going");
    auto* home = Theme::Button(window, "BtnHome", ThemeButton::Secondary, {300, 100}, {0, -300}, "Home");
    panel->btnKeepGoing = engine::Ref<engine::Button>(keep);
    panel->btnHome = engine::Ref<engine::Button>(home);
}

}  // namespace content
