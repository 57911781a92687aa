/*
 * Lays out the defeat card of a duel from top to bottom: reward, slap bar, then a group of two
 * buttons. The amounts start as "0" and are reached later through label references on the panel.
 * Panel and bar are also tied together, since the bar receives a reference back to the popup.
 */
#include "content/ui/PopupFightLoseTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/SlapBarTemplate.h"
#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/duel/PopupFightLose.h"

namespace content {

void BuildPopupFightLose(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupFightLose>(go);
    Theme::Dim(go);
    const auto& c = Theme::Colors();
    engine::GameObject& window = Theme::Card(go, "Window", {940, 1100}, {0, 0}, "Defeated")->GetGameObject();
    Theme::Text(window, "Subtitle", "Power up in the gym and come back stronger", ThemeText::Body,
                ThemeSurface::Panel, {820, 110}, {0, 330});
    Theme::Shape(window, "RewardWell", engine::SpriteShape::Pill, c.inset, {520, 130}, {0, 170});
    Theme::Icon(window, "CoinIcon", ThemeIcon::Coin, 90, {-180, 170});
    auto* reward = Theme::Text(window, "MoneyReward", "0", ThemeText::Number, ThemeSurface::Panel, {360, 120},
                               {40, 170});
    game::SlapBar* bar = BuildSlapBar(window, {0, -80});
    // The bar comes from a shared builder that is not told about this popup, so the link has to be
    // set here.
    bar->popupFightLose = engine::Ref<game::PopupFightLose>(panel);
    // Both buttons hang under one object so the panel can show or hide them together. Their
    // positions are relative to it: y 0 inside the group is y -360 in the window.
    engine::GameObject* buttons =
        engine::UiFactory::CreateObject(go.GetEngine(), "TapToButton", &window, {900, 300}, {0, -360});
    // The caption is left empty because the coin icon and the separate amount label below fill the
    // button, so only the number needs rewriting.
    engine::Button* bonus =
        Theme::Button(*buttons, "BtnBonus", ThemeButton::Ad, {420, 130}, {-200, 0}, "", ThemeIcon::Ad);
    Theme::Icon(bonus->GetGameObject(), "CoinBonusIcon", ThemeIcon::Coin, 60, {40, 0});
    auto* bonusText = Theme::Text(bonus->GetGameObject(), "BonusReward", "0", ThemeText::Body,
                                  ThemeSurface::Dark, {200, 90}, {140, 0});
    engine::Button* back =
        Theme::Button(*buttons, "BtnBack", ThemeButton::Secondary, {340, 130}, {230, 0}, "Back to gym");
    panel->moneyReward = engine::Ref<engine::Label>(reward);
    panel->bonusReward = engine::Ref<engine::Label>(bonusText);
    panel->tapToButton = engine::Ref<engine::GameObject>(buttons);
    panel->btnBonus = engine::Ref<engine::Button>(bonus);
    panel->btnBack = engine::Ref<engine::Button>(back);
}

}  // namespace content
