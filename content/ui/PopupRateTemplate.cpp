/*
 * Builds the rating popup on the given object: backdrop, card, prompt and stars, then the two
 * answer buttons, which are the parts handed to the panel component.
 */
#include "content/ui/GeneralPopupTemplates.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "game/hub/PopupRate.h"

namespace content {

void BuildPopupRate(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupRate>(go);
    Theme::Dim(go);
    engine::GameObject& card =
        Theme::Card(go, "Window", {860, 640}, {0, 0}, "Enjoying the gym?")->GetGameObject();
    Theme::Text(card, "Body", "Tell us how you like the game", ThemeText::Body, ThemeSurface::Panel,
                {760, 120}, {0, 120});
    // Star centres run from x = -220 to 220 in steps of 110, so the third (i = 2) lands on 0. No
    // reference to them is kept.
    for (int i = 0; i < 5; ++i)
        Theme::Icon(card, "Star" + std::to_string(i + 1), ThemeIcon::Star, 90, {-220.0f + 110.0f * i, 10});
    auto* good = Theme::Button(card, "BtnGood", ThemeButton::Primary, {320, 130}, {-180, -170}, "Good");
    auto* bad = Theme::Button(card, "BtnBad", ThemeButton::Secondary, {320, 130}, {180, -170}, "Bad");
    panel->btnGood = engine::Ref<engine::Button>(good);
    panel->btnBad = engine::Ref<engine::Button>(bad);
}

}  // namespace content
