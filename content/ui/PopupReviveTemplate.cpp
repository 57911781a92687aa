/*
 * Builds the revive offer from a backdrop, a titled card and two buttons, and gives the panel
 * component references to those buttons. Text, light and heart are fixed decoration that the panel
 * gets no reference to.
 */
#include "content/ui/PopupReviveTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/PopupRevive.h"

namespace content {

void BuildPopupRevive(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupRevive>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {860, 900}, {0, 0}, "Revive?")->GetGameObject();
    Theme::Text(window, "Subtitle", "Come back at full health and finish the boss", ThemeText::Body,
                ThemeSurface::Panel, {760, 110}, {0, 215});
    // Shares its centre with the heart and is created first, so the heart is drawn over the light.
    Theme::Shape(window, "Light", engine::SpriteShape::Burst, Theme::Colors().glow, {300, 300}, {0, 20});
    Theme::Icon(window, "HeartIcon", ThemeIcon::Heart, 190, {0, 20});
    auto* revive =
        Theme::Button(window, "BtnRevive", ThemeButton::Ad, {420, 130}, {0, -230}, "Revive", ThemeIcon::Ad);
    auto* close =
        Theme::Button(window, "BtnClose", ThemeButton::Secondary, {300, 100}, {0, -370}, "No thanks");
    panel->btnRevive = engine::Ref<engine::Button>(revive);
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
