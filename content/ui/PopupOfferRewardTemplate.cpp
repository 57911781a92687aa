/*
 * Assembles the gem offer card and fills the fields of game::PopupOfferReward as it goes. The
 * amount text starts empty, so the panel has to write it before the card makes sense.
 */
#include "content/ui/PopupOfferRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupOfferReward.h"

namespace content {

void BuildPopupOfferReward(engine::GameObject& go) {
    using engine::GameObject;
    using engine::Ref;
    auto* panel = BuildPanelRoot<game::PopupOfferReward>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {860, 860}, {0, 0}, "Special Offer")->GetGameObject();
    Theme::Shape(window, "Light", engine::SpriteShape::Burst, Theme::Colors().glow, {300, 300}, {0, 130});
    // The gem icon doubles as the point from which the reward flies, so moving the icon moves that
    // start too. Being created after the burst, it draws on top of it.
    panel->posSpawnCoin = Ref<GameObject>(Theme::Icon(window, "GemIcon", ThemeIcon::Gem, 150, {0, 130}));
    panel->textReward = Ref<engine::Label>(
        Theme::Text(window, "TextReward", "", ThemeText::Number, ThemeSurface::Panel, {600, 120}, {0, -60}));
    panel->claimButton = Ref<engine::Button>(
        Theme::Button(window, "BtnClaim", ThemeButton::Ad, {420, 130}, {0, -250}, "Claim", ThemeIcon::Ad));
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {385, 375}));
}

}  // namespace content
