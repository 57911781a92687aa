/*
 * Assembles the win card under the given root, then hands the parts that change at run time to
 * game::PopupFightWin as references. Nodes are created first and the panel's fields are filled at
 * the end, once each target exists. Amounts start as "0" and no click handlers are attached here,
 * so the panel works only through the fields set at the bottom.
 */
#include "content/ui/PopupFightWinTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/SlapBarTemplate.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/duel/PopupFightWin.h"

namespace content {

void BuildPopupFightWin(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupFightWin>(go);
    Theme::Dim(go);
    const auto& c = Theme::Colors();
    engine::GameObject& window = Theme::Card(go, "Window", {940, 1200}, {0, 0}, "Victory!")->GetGameObject();
    // Made before the trophy at the same centre, so the star draws on top of the burst.
    auto* light =
        Theme::Shape(window, "LightImage", engine::SpriteShape::Burst, c.glow, {420, 420}, {0, 300});
    Theme::Icon(window, "Trophy", ThemeIcon::Star, 180, {0, 300});
    Theme::Shape(window, "RewardWell", engine::SpriteShape::Pill, c.inset, {520, 130}, {0, 90});
    // Coin and gem occupy the same spot and both start active; the panel gets a reference to each
    // so that it can show the one matching the reward's currency.
    engine::GameObject* coin = Theme::Icon(window, "CoinIcon", ThemeIcon::Coin, 90, {-180, 90});
    engine::GameObject* gem = Theme::Icon(window, "GemIcon", ThemeIcon::Gem, 90, {-180, 90});
    auto* reward =
        Theme::Text(window, "MoneyReward", "0", ThemeText::Number, ThemeSurface::Panel, {360, 120}, {40, 90});
    game::SlapBar* bar = BuildSlapBar(window, {0, -150});
    // The bar needs a way back to its popup, so this link can only be set once both exist.
    bar->popupFightWin = engine::Ref<game::PopupFightWin>(panel);
    // Bonus and claim hang under one node so that a single SetActive can show or hide the pair;
    // the close button stays outside it, on the window. Bonus spans x -410 to 10 and claim 60 to
    // 400, leaving a gap of 50.
    engine::GameObject* buttons =
        engine::UiFactory::CreateObject(go.GetEngine(), "TapToButton", &window, {900, 300}, {0, -430});
    engine::Button* bonus =
        Theme::Button(*buttons, "BtnBonus", ThemeButton::Ad, {420, 130}, {-200, 0}, "", ThemeIcon::Ad);
    // Positions here are relative to the bonus button, and the two currency icons again overlap as
    // alternatives.
    engine::GameObject* coinBonus =
        Theme::Icon(bonus->GetGameObject(), "CoinBonusIcon", ThemeIcon::Coin, 60, {40, 0});
    engine::GameObject* gemBonus =
        Theme::Icon(bonus->GetGameObject(), "GemBonusIcon", ThemeIcon::Gem, 60, {40, 0});
    auto* bonusText = Theme::Text(bonus->GetGameObject(), "BonusReward", "0", ThemeText::Body,
                                  ThemeSurface::Dark, {200, 90}, {140, 0});
    engine::Button* claim =
        Theme::Button(*buttons, "BtnClaim", ThemeButton::Primary, {340, 130}, {230, 0}, "Claim");
    engine::Button* close = Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {425, 560});
    panel->moneyReward = engine::Ref<engine::Label>(reward);
    panel->bonusReward = engine::Ref<engine::Label>(bonusText);
    panel->lightImage = engine::Ref<engine::Image>(light);
    panel->tapToButton = engine::Ref<engine::GameObject>(buttons);
    panel->gemIcon = engine::Ref<engine::GameObject>(gem);
    panel->coinIcon = engine::Ref<engine::GameObject>(coin);
    panel->gemBonusIcon = engine::Ref<engine::GameObject>(gemBonus);
    panel->coinBonusIcon = engine::Ref<engine::GameObject>(coinBonus);
    panel->btnBonus = engine::Ref<engine::Button>(bonus);
    panel->btnClaim = engine::Ref<engine::Button>(claim);
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
