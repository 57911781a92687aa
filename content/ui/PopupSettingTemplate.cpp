/*
 * Builds the settings popup: a backdrop that can be tapped, a card and three toggle rows. Each row
 * comes from one helper that returns its button and its two state plates, and the builder copies
 * these into the matching panel references. No setting is read or changed here, so showing the
 * right plate is left to the panel.
 */
#include "content/ui/GeneralPopupTemplates.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupSetting.h"

namespace content {
namespace {

// What one row hands back to the builder. The pointers are borrowed: the objects belong to the
// scene.
struct Row {
    engine::Button* button;
    engine::GameObject* on;
    engine::GameObject* off;
};

// A labelled row with a toggle button that shows "ON" (green) or "OFF" (grey).
Row ToggleRow(engine::GameObject& card, const std::string& name, const std::string& label, float y) {
    Theme::Text(card, name + "Label", label, ThemeText::Body, ThemeSurface::Panel, {360, 100}, {-170, y});
    auto* button = Theme::Button(card, "Btn" + name, ThemeButton::Secondary, {260, 110}, {200, y});
    engine::GameObject& b = button->GetGameObject();
    // Both state plates are children of the button with the same size and centre, so they overlap.
    // Neither is hidden here, so one must be switched off before the row reads correctly.
    auto* on =
        Theme::Shape(b, name + "On", engine::SpriteShape::RoundedRect, Theme::Colors().primary, {250, 100});
    Theme::Text(on->GetGameObject(), "Text", "ON", ThemeText::Body, ThemeSurface::Dark, {240, 90});
    auto* off = Theme::Shape(b, name + "Off", engine::SpriteShape::RoundedRect, Theme::Colors().lockShade,
                             {250, 100});
    Theme::Text(off->GetGameObject(), "Text", "OFF", ThemeText::Body, ThemeSurface::Dark, {240, 90});
    return {button, &on->GetGameObject(), &off->GetGameObject()};
}

engine::Ref<engine::GameObject> RefOf(engine::GameObject* go) {
    return engine::Ref<engine::GameObject>(go);
}

}  // namespace

void BuildPopupSetting(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSetting>(go);
    auto* dim = Theme::Dim(go);
    // The backdrop must receive taps, or the button added to it next would never be pressed.
    dim->raycastTarget = true;
    auto* closeBg = dim->GetGameObject().AddComponent<engine::Button>();
    // Sits clear of the card: the card's lower edge is at -380 and the hint's top edge at -480 +
    // 45 = -435.
    auto* hint = Theme::Shape(dim->GetGameObject(), "CloseHint", engine::SpriteShape::RoundedRect,
                              Theme::Colors().dark, {560, 90}, {0, -480});
    Theme::Text(hint->GetGameObject(), "Text", "Tap outside to close", ThemeText::Caption, ThemeSurface::Dark,
                {540, 80});
    engine::GameObject& card = Theme::Card(go, "Window", {860, 760}, {0, 0}, "Settings")->GetGameObject();
    // Rows are 150 apart (110, -40, -190), which leaves 40 between buttons 110 high.
    Row sound = ToggleRow(card, "Sound", "Sound", 110);
    Row music = ToggleRow(card, "Music", "Music", -40);
    Row vibrate = ToggleRow(card, "Vibrate", "Vibration", -190);
    auto* close = Theme::Button(card, "BtnClose", ThemeButton::Close, {110, 110}, {385, 325});
    panel->btnSound = engine::Ref<engine::Button>(sound.button);
    panel->btnMusic = engine::Ref<engine::Button>(music.button);
    panel->btnVibrate = engine::Ref<engine::Button>(vibrate.button);
    panel->soundOn = RefOf(sound.on);
    panel->soundOff = RefOf(sound.off);
    panel->musicOn = RefOf(music.on);
    panel->musicOff = RefOf(music.off);
    panel->vibrateOn = RefOf(vibrate.on);
    panel->vibrateOff = RefOf(vibrate.off);
    panel->closeButton = engine::Ref<engine::Button>(close);
    panel->closeBg = engine::Ref<engine::Button>(closeBg);
}

}  // namespace content
