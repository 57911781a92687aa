/*
 * Assembles the offline-earnings card and links the amount, the light and the three buttons to
 * game::PopupOfflineReward. The panel must supply the amount, turn the light and react to the
 * buttons; the code here only sets the starting look.
 */
#include "content/ui/PopupOfflineRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupOfflineReward.h"

namespace content {

void BuildPopupOfflineReward(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupOfflineReward>(go);
    Theme::Dim(go);
    engine::GameObject& window =
        Theme::Card(go, "Window", {860, 1000}, {0, 0}, "Welcome back!")->GetGameObject();
    Theme::Text(window, "Subtitle", "Your gym kept earning while you were away", ThemeText::Body,
                ThemeSurface::Panel, {760, 110}, {0, 255});
    // The light turns slowly behind the coin: a soft burst of rays, so turning shows as a shine.
    auto* light =
        Theme::Shape(window, "Light", engine::SpriteShape::Burst, Theme::Colors().glow, {320, 320}, {0, 40});
    // Half as wide as the light and on the same centre, so the rays show for 80 units around the
    // coin.
    Theme::Icon(window, "CoinIcon", ThemeIcon::Coin, 160, {0, 40});
    Theme::Shape(window, "RewardWell", engine::SpriteShape::Pill, Theme::Colors().inset, {560, 150},
                 {0, -150});
    // Shares the well's centre and is created after it, so the digits draw on the pill; its width
    // of 540 stays within the well's 560.
    auto* reward =
        Theme::Text(window, "RewardTxt", "0", ThemeText::Number, ThemeSurface::Panel, {540, 150}, {0, -150});
    auto* claim = Theme::Button(window, "BtnClaim", ThemeButton::Primary, {350, 130}, {-190, -355}, "Claim");
    // The "x2" is fixed text and its label is not handed to the panel, so it has to be kept in
    // step with the multiplier the game applies.
    auto* claimAds =
        Theme::Button(window, "BtnClaimAds", ThemeButton::Ad, {350, 130}, {190, -355}, "x2", ThemeIcon::Ad);
    auto* close = Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {385, 445});
    panel->rewardTxt = engine::Ref<engine::Label>(reward);
    // Passed as the whole object, since turning acts on its transform and not on the image.
    panel->lightTrans = engine::Ref<engine::GameObject>(&light->GetGameObject());
    panel->btnClaim = engine::Ref<engine::Button>(claim);
    panel->btnClaimAds = engine::Ref<engine::Button>(claimAds);
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
