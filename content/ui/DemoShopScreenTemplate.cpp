/*
 * Builds a screen with a title, a bar of three tabs and a close button, where every tab owns a
 * content page. Tab creates the page under the screen and the button under the bar, then ties them
 * together in a DemoTabButton. The screen's panel receives the finished tabs as a list, in the
 * order they stand from left to right.
 */
#include "content/ui/DemoShopScreenTemplate.h"

#include <string>

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/QVButton.h"
#include "game/hud/demo/DemoShopScreen.h"

namespace content {
namespace {

// The distance between tab centres; the buttons are drawn 20 narrower, which leaves the gap
// between them.
constexpr float kTabWidth = 300;
constexpr float kTabY = 640;
// A float for the centring sum in Tab; it has to match the number of Tab calls in
// BuildScreenDemoShop, or the row is off centre.
constexpr float kTabs = 3;

// One item of a tab: a labelled pill that can be pressed.
void DemoItem(engine::GameObject& go) {
    engine::RectTransform::Of(go).sizeDelta = {220, 220};
    auto* body = go.AddComponent<engine::Image>();
    body->sprite = engine::SpriteShapes::Name(engine::SpriteShape::Pill);
    body->color = Theme::Colors().secondary;
    auto* button = go.AddComponent<game::QVButton>();
    // The button tints or animates a graphic it is told about, here the pill on the same object.
    button->targetGraphic = engine::Ref<engine::Graphic>(body);
    Theme::Text(go, "Text", "Item", ThemeText::Body, ThemeSurface::Panel, {200, 90});
}

template <class Content>
game::DemoTabButton* Tab(engine::GameObject& screen, engine::GameObject& bar, int index) {
    // Centres the row on the bar: with three tabs, indexes 0, 1 and 2 give x -300, 0 and 300.
    const float x = (static_cast<float>(index) - 0.5f * (kTabs - 1)) * kTabWidth;
    const std::string n = std::to_string(index + 1);
    engine::Engine& e = screen.GetEngine();
    engine::GameObject& page =
        *engine::UiFactory::CreateObject(e, "Content" + n, &screen, {900, 1000}, {0, 380});
    // The content component lives on the page it controls, so its content field points back at its
    // own object.
    auto* content = page.AddComponent<Content>();
    content->content = engine::Ref<engine::GameObject>(&page);
    content->itemTemplate = {"DemoItem", DemoItem};
    // Pages are built inactive and share one position; showing two together would overlay them.
    page.SetActive(false);

    engine::Button* button =
        Theme::Button(bar, "Tab" + n, ThemeButton::Primary, {kTabWidth - 20, 120}, {x, 0}, "Tab " + n);
    engine::GameObject& go = button->GetGameObject();
    // The highlight rests under the tab and rises against it when the tab is selected.
    engine::GameObject& rest = *engine::UiFactory::CreateObject(e, "Rest", &go, {10, 10}, {0, -76});
    // The two markers are 12 units apart, and the highlight starts at the height of the lower one,
    // so a new tab looks unselected.
    engine::GameObject& up = *engine::UiFactory::CreateObject(e, "Raised", &go, {10, 10}, {0, -64});
    auto* mark = Theme::Shape(go, "Highlight", engine::SpriteShape::Pill, Theme::Colors().accent,
                              {kTabWidth - 60, 16}, {0, -76});
    auto* tab = go.AddComponent<game::DemoTabButton>();
    tab->graphic = engine::Ref<engine::GameObject>(&mark->GetGameObject());
    tab->selectedTrans = engine::Ref<engine::GameObject>(&up);
    tab->notSelectedTrans = engine::Ref<engine::GameObject>(&rest);
    tab->content = engine::Ref<game::DemoTabContent>(content);
    return tab;
}

}  // namespace

void BuildScreenDemoShop(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::DemoShopScreen>(go);
    auto* back = Theme::Dim(go, "Backdrop");
    back->color = Theme::Colors().dark;
    Theme::Text(go, "Title", "Demo shop", ThemeText::Title, ThemeSurface::Dark, {900, 140}, {0, 820});
    engine::GameObject& bar =
        *engine::UiFactory::CreateObject(go.GetEngine(), "Tabs", &go, {900, 140}, {0, kTabY});
    // A braced list is evaluated left to right, so the pages and buttons are also created in this
    // order.
    panel->tabButtons = {engine::Ref<game::DemoTabButton>(Tab<game::DemoTab1Content>(go, bar, 0)),
                         engine::Ref<game::DemoTabButton>(Tab<game::DemoTab2Content>(go, bar, 1)),
                         engine::Ref<game::DemoTabButton>(Tab<game::DemoTab3Content>(go, bar, 2))};
    auto* close = Theme::Button(go, "BtnClose", ThemeButton::Secondary, {300, 110}, {0, -820}, "Close");
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
