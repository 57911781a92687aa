#include "content/ui/PopupOfflineRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupOfflineReward.h"

namespace content {

void BuildPopupOfflineReward(engine::GameObject& go) {
    using engine::UiFactory;
    engine::Engine& e = go.GetEngine();
    auto* panel = BuildPanelRoot<game::PopupOfflineReward>(go);
    auto* dim = UiFactory::CreateImage(e, "Dim", &go, {1080, 1920});
    dim->color = {0, 0, 0, 0.6f};
    auto* window = UiFactory::CreateImage(e, "Window", &go, {860, 900});
    window->color = {0.98f, 0.93f, 0.80f, 1};
    UiFactory::CreateLabel(e, "Title", &window->GetGameObject(), "Welcome back!", {700, 90}, {0, 360});
    auto* light = UiFactory::CreateImage(e, "Light", &window->GetGameObject(), {420, 420}, {0, 90});
    light->color = {1, 0.9f, 0.4f, 0.5f};
    auto* reward = UiFactory::CreateLabel(e, "RewardTxt", &window->GetGameObject(), "0", {500, 100}, {0, 90});
    auto* claim =
        UiFactory::CreateButton(e, "BtnClaim", &window->GetGameObject(), {320, 120}, {-180, -300}, "Claim");
    auto* claimAds =
        UiFactory::CreateButton(e, "BtnClaimAds", &window->GetGameObject(), {320, 120}, {180, -300}, "x2");
    auto* close =
        UiFactory::CreateButton(e, "BtnClose", &window->GetGameObject(), {100, 100}, {380, 400}, "X");
    panel->rewardTxt = engine::Ref<engine::Label>(reward);
    panel->lightTrans = engine::Ref<engine::GameObject>(&light->GetGameObject());
    panel->btnClaim = engine::Ref<engine::Button>(claim);
    panel->btnClaimAds = engine::Ref<engine::Button>(claimAds);
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
