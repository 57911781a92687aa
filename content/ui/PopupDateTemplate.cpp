/*
 * Builds a dimmed window with a picture, a chat box and two answers, then hands the moving and
 * clickable parts to the panel component. Accept and refuse are the only buttons made here, so
 * there is no separate close button to wire.
 */
#include "content/ui/PopupDateTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/date/PopupDate.h"

namespace content {

void BuildPopupDate(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupDate>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {900, 1000}, {0, 0}, "A date?")->GetGameObject();
    // The picture starts off to the left and slides in when the popup opens.
    engine::GameObject* npc =
        engine::UiFactory::CreateObject(go.GetEngine(), "NpcPicture", &window, {300, 300}, {-700, 150});
    Theme::Shape(*npc, "Face", engine::SpriteShape::Circle, Theme::Colors().heart, {260, 260});
    Theme::Icon(*npc, "Heart", ThemeIcon::Heart, 120);
    // The text is a child of the box, so showing, hiding or moving the box takes the words along.
    engine::GameObject& chat = Theme::Shape(window, "ChatBox", engine::SpriteShape::RoundedRect,
                                            Theme::Colors().inset, {760, 200}, {0, -110})
                                   ->GetGameObject();
    Theme::Text(chat, "ChatText", "Would you like to go on a date with me?", ThemeText::Body,
                ThemeSurface::Panel, {720, 180});
    auto* accept =
        Theme::Button(window, "BtnAccept", ThemeButton::Primary, {340, 130}, {-190, -360}, "Let's go");
    auto* refuse =
        Theme::Button(window, "BtnRefuse", ThemeButton::Secondary, {300, 110}, {200, -360}, "Not now");
    panel->npcPicture = engine::Ref<engine::GameObject>(npc);
    panel->chatBox = engine::Ref<engine::GameObject>(&chat);
    panel->acceptButton = engine::Ref<engine::Button>(accept);
    panel->refuseButton = engine::Ref<engine::Button>(refuse);
}

}  // namespace content
