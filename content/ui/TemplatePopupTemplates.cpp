/*
 * Puts a panel component on the given root, builds its widgets through Theme and stores references
 * to the controls in the component's fields. The card popups share Card, which also binds the
 * close button, so the plain ones supply only their text. The welcome-back popup adds amounts and
 * claims to its card, while the start screen places its widgets straight on the root.
 */
#include "content/ui/TemplatePopupTemplates.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "game/hud/MainScreen.h"
#include "game/hud/PopupWelcomeBack.h"
#include "game/hud/TemplatePopup.h"

namespace content {
namespace {

// The card every template popup shows: a title, a line of text and the close button.
template <class T>
T* Card(engine::GameObject& go, const std::string& title, const std::string& body, float height = 640) {
    // T must have a btnClose field that accepts a button reference, or the template does not
    // compile.
    auto* panel = BuildPanelRoot<T>(go);
    Theme::Dim(go);
    engine::GameObject& card = Theme::Card(go, "Window", {860, height}, {0, 0}, title)->GetGameObject();
    // Keeps the text's centre 320 below the card's top edge at any height: y is 0 for 640 and 130
    // for 900.
    Theme::Text(card, "Body", body, ThemeText::Body, ThemeSurface::Panel, {760, 200},
                {0, height * 0.5f - 320});
    // The centre is half the button's height below the card's top, so the two top edges line up.
    auto* close = Theme::Button(card, "BtnClose", ThemeButton::Close, {110, 110}, {385, height * 0.5f - 55});
    panel->btnClose = engine::Ref<engine::Button>(close);
    return panel;
}

}  // namespace

// The panel Card returns can be dropped here, since its close button is already bound.
void BuildPopupTeaBreak(engine::GameObject& go) {
    Card<game::PopupTeaBreak>(go, "Tea break", "Take a breath, the gym waits for you");
}

void BuildPopupTutorial(engine::GameObject& go) {
    Card<game::PopupTutorial>(go, "How to play", "Your fighter battles by itself; power up between stages");
}

void BuildPopupWelcomePlayGame(engine::GameObject& go) {
    Card<game::PopupWelcomePlayGame>(go, "Welcome!", "Train in the gym and clear every stage");
}

void BuildPopupWellDone(engine::GameObject& go) {
    Card<game::PopupWellDone>(go, "Well done!", "You are getting stronger");
}

void BuildScreenMainMenu(engine::GameObject& go) {
    Card<game::ScreenMainMenu>(go, "Rehearsal", "Ready for the next stage?");
}

void BuildPopupWelcomeBack(engine::GameObject& go) {
    auto* panel =
        Card<game::PopupWelcomeBack>(go, "Welcome back!", "Your chest filled up while you were away", 900);
    // Card returns the panel, not the window, so the window is found by name. The name must match
    // the one used in Card, because the result is dereferenced at once.
    engine::GameObject& card = *go.GetTransform().Find("Window");
    Theme::Icon(card, "CoinIcon", ThemeIcon::Coin, 130, {0, 0});
    Theme::Shape(card, "IncomeWell", engine::SpriteShape::Pill, Theme::Colors().inset, {300, 110},
                 {-190, -160});
    Theme::Shape(card, "BonusWell", engine::SpriteShape::Pill, Theme::Colors().inset, {300, 110},
                 {190, -160});
    // Each amount shares its well's position and is 20 narrower and 10 lower in height, so it
    // stays inside the pill.
    auto* income =
        Theme::Text(card, "Income", "0", ThemeText::Body, ThemeSurface::Panel, {280, 100}, {-190, -160});
    auto* bonus =
        Theme::Text(card, "BonusIncome", "0", ThemeText::Body, ThemeSurface::Panel, {280, 100}, {190, -160});
    auto* claim = Theme::Button(card, "BtnClaim", ThemeButton::Primary, {320, 130}, {-190, -320}, "Claim");
    auto* claimBonus =
        Theme::Button(card, "BtnBonusClaim", ThemeButton::Primary, {320, 130}, {190, -320}, "x3 Claim");
    panel->income = engine::Ref<engine::Label>(income);
    panel->bonusIncome = engine::Ref<engine::Label>(bonus);
    panel->btnClaim = engine::Ref<engine::Button>(claim);
    panel->btnBonusClaim = engine::Ref<engine::Button>(claimBonus);
}

void BuildMainScreen(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::MainScreen>(go);
    auto* back = Theme::Dim(go, "Backdrop");
    // Replaces the dim colour, whose alpha is 0.70, with an opaque one, so nothing behind the
    // start screen shows through.
    back->color = Theme::Colors().dark;
    auto* title =
        Theme::Text(go, "Title", "Rehearsal", ThemeText::Title, ThemeSurface::Dark, {900, 200}, {0, 420});
    // Has to follow Text, which sets the Title size of 72.
    title->fontSize = 120;
    auto* start = Theme::Button(go, "BtnStart", ThemeButton::Primary, {520, 170}, {0, -200}, "Start");
    auto* setting =
        Theme::Button(go, "BtnSetting", ThemeButton::Secondary, {420, 130}, {0, -420}, "Settings");
    panel->btnStart = engine::Ref<engine::Button>(start);
    panel->btnSetting = engine::Ref<engine::Button>(setting);
}

}  // namespace content
