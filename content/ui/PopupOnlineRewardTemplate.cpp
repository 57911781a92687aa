/*
 * Assembles the gift card with two alternative lower halves, one for claiming and one for waiting,
 * and links both to game::PopupOnlineReward. The panel switches between them by toggling their
 * roots, while the coin, amount and close button sit on the window and remain in either state.
 */
#include "content/ui/PopupOnlineRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupOnlineReward.h"

namespace content {

void BuildPopupOnlineReward(engine::GameObject& go) {
    using engine::GameObject;
    using engine::Ref;
    auto* panel = BuildPanelRoot<game::PopupOnlineReward>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {860, 900}, {0, 0}, "Online Gift")->GetGameObject();
    Theme::Icon(window, "CoinIcon", ThemeIcon::Coin, 150, {0, 180});
    panel->rewardValueTxt = Ref<engine::Label>(Theme::Text(window, "RewardValueTxt", "0", ThemeText::Number,
                                                           ThemeSurface::Panel, {540, 120}, {0, 40}));
    engine::Engine& e = go.GetEngine();
    // Has the same size and place as the waiting root below, so just one of the two may be active
    // at a time.
    GameObject* ready = engine::UiFactory::CreateObject(e, "ClaimableRoot", &window, {860, 300}, {0, -230});
    panel->claimButton = Ref<engine::Button>(
        Theme::Button(*ready, "BtnClaim", ThemeButton::Primary, {350, 130}, {-190, 0}, "Claim"));
    // The "x3" is fixed text with no reference kept, so it must agree with the multiplier used
    // when the reward is paid.
    panel->claimAdsButton = Ref<engine::Button>(
        Theme::Button(*ready, "BtnClaimAds", ThemeButton::Ad, {350, 130}, {190, 0}, "x3", ThemeIcon::Ad));
    GameObject* waiting =
        engine::UiFactory::CreateObject(e, "NotClaimableRoot", &window, {860, 300}, {0, -230});
    Theme::Text(*waiting, "WaitLabel", "Keep playing! Your gift is ready in", ThemeText::Body,
                ThemeSurface::Panel, {780, 80}, {0, 60});
    // Starts empty, so no time is shown until the panel writes the first countdown value.
    panel->timer = Ref<engine::Label>(
        Theme::Text(*waiting, "Timer", "", ThemeText::Number, ThemeSurface::Panel, {400, 110}, {0, -50}));
    panel->claimableRoot = Ref<GameObject>(ready);
    // The card starts in its waiting state, so the claim buttons cannot be pressed before the
    // panel finds the gift ready.
    ready->SetActive(false);
    panel->notClaimableRoot = Ref<GameObject>(waiting);
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {385, 395}));
}

}  // namespace content
