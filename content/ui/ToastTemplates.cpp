/*
 * Builds both toasts from one Plate helper that draws the background, an optional icon and the
 * message. One toast hands its label to the panel component; the other shows a fixed message.
 */
#include "content/ui/ToastTemplates.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "game/core/framework/GameConst.h"
#include "game/hud/PopupNoInternet.h"
#include "game/hud/PopupNotification.h"

namespace content {
namespace {

engine::Label* Plate(engine::GameObject& go, const std::string& text, std::optional<ThemeIcon> icon) {
    auto* plate = Theme::Shape(go, "Plate", engine::SpriteShape::RoundedRect, Theme::Colors().dark,
                               {940, 170}, {0, 520});
    engine::GameObject& p = plate->GetGameObject();
    // An icon moves only the text's left edge: it spans -410 to 430 without one and -350 to 430
    // with one.
    float left = icon ? 60.0f : 0.0f;
    if (icon) Theme::Icon(p, "Icon", *icon, 90, {-390, 0});
    auto* label = Theme::Text(p, "TxtMessage", text, ThemeText::Body, ThemeSurface::Dark, {840 - left, 150},
                              {left * 0.5f + 10, 0});
    return label;
}

}  // namespace

void BuildPopupNotification(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupNotification>(go);
    // The label starts empty and is bound to the panel so its text can be set later; {} means no
    // icon.
    panel->txtMessage = engine::Ref<engine::Label>(Plate(go, "", {}));
}

void BuildPopupNoInternet(engine::GameObject& go) {
    BuildPanelRoot<game::PopupNoInternet>(go);
    Plate(go, game::GameConst::NetworkNotAvailble, ThemeIcon::Lock);
}

}  // namespace content
