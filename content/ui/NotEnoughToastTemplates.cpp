/*
 * Builds the panel templates that tell the player about a shortage of coins or of gems. Each
 * builder makes the given object a panel root and hangs the same dark plate on it, so the two
 * differ just in component type, message and icon.
 */
#include "content/ui/GeneralPopupTemplates.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "game/hub/PopupNotEnoughCoint.h"
#include "game/hub/PopupNotEnoughGem.h"

namespace content {
namespace {

void Plate(engine::GameObject& go, const std::string& text, ThemeIcon icon) {
    auto* plate = Theme::Shape(go, "Plate", engine::SpriteShape::RoundedRect, Theme::Colors().dark,
                               {940, 170}, {0, 520});
    engine::GameObject& p = plate->GetGameObject();
    // Icon and message are children of the plate, so their offsets count from its centre and they
    // follow when the plate moves.
    Theme::Icon(p, "Icon", icon, 90, {-390, 0});
    Theme::Text(p, "TxtMessage", text, ThemeText::Body, ThemeSurface::Dark, {780, 150}, {40, 0});
}

}  // namespace

void BuildPopupNotEnoughCoint(engine::GameObject& go) {
    BuildPanelRoot<game::PopupNotEnoughCoint>(go);
    Plate(go, "Not enough coins", ThemeIcon::Coin);
}

void BuildPopupNotEnoughGem(engine::GameObject& go) {
    BuildPanelRoot<game::PopupNotEnoughGem>(go);
    Plate(go, "Not enough gems", ThemeIcon::Gem);
}

}  // namespace content
