/*
 * Builds the victory card: a coin over a light, the reward amount and two ways to collect it.
 * Amounts start at zero, and the panel component gets references to both amount labels, both
 * buttons and the light. The light is created before the coin so that it stays behind it.
 */
#include "content/ui/PopupSlapWinTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/modes/slap/PopupSlapWin.h"

namespace content {

void BuildPopupSlapWin(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSlapWin>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {860, 1000}, {0, 0}, "You win!")->GetGameObject();
    auto* light =
        Theme::Shape(window, "Light", engine::SpriteShape::Burst, Theme::Colors().glow, {320, 320}, {0, 120});
    Theme::Icon(window, "CoinIcon", ThemeIcon::Coin, 160, {0, 120});
    // The well and the amount label share one centre and height, so they must be moved together.
    Theme::Shape(window, "RewardWell", engine::SpriteShape::Pill, Theme::Colors().inset, {560, 130},
                 {0, -90});
    auto* reward = Theme::Text(window, "MoneyReward", "+ 0", ThemeText::Number, ThemeSurface::Panel,
                               {540, 130}, {0, -90});
    auto* bonus = Theme::Button(window, "BtnBonus", ThemeButton::Ad, {360, 130}, {-190, -320}, "x3");
    // A child of the bonus button but placed under it: the button ends 65 below its centre and
    // this text starts at -90 + 20 = -70. It therefore lies on the card, and gets the ink colour
    // below in place of the dark-surface one.
    auto* bonusText = Theme::Text(bonus->GetGameObject(), "BonusReward", "0", ThemeText::Caption,
                                  ThemeSurface::Dark, {300, 40}, {0, -90});
    bonusText->color = Theme::Colors().ink;
    auto* claim = Theme::Button(window, "BtnClaim", ThemeButton::Primary, {320, 130}, {190, -320}, "Claim");
    panel->lightImage = engine::Ref<engine::GameObject>(&light->GetGameObject());
    panel->moneyReward = engine::Ref<engine::Label>(reward);
    panel->bonusReward = engine::Ref<engine::Label>(bonusText);
    panel->bonusButton = engine::Ref<engine::Button>(bonus);
    panel->tapToButton = engine::Ref<engine::Button>(claim);
}

}  // namespace content
