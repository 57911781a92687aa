/*
 * Lays out the achievement popup and, separately, a single row of its list. The popup builder
 * makes no rows: it wires an empty content area and hands the panel a template that pairs a name
 * with the row builder, so rows come into being when that template is used. Each widget that
 * changes later is stored in a reference on the panel or row component.
 */
#include "content/ui/PopupAchievementTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupAchievement.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

}  // namespace

// The row object arrives already made, so its size is set here; 840 wide leaves 10 units on either
// side of the 860 wide content area.
void BuildAchievementRow(GameObject& row) {
    engine::RectTransform::Of(row).SetSize({840, 220});
    Theme::Shape(row, "RowBack", engine::SpriteShape::RoundedRect, Theme::Colors().inset, {840, 220});
    auto* element = row.AddComponent<game::AchievementElement>();
    auto* des = Theme::Text(row, "Des", "", ThemeText::Body, ThemeSurface::Panel, {480, 70}, {-150, 55});
    des->fontSize = 34;
    element->des = Ref<engine::Label>(des);
    element->processSlider =
        Ref<engine::Slider>(Theme::Bar(row, "ProcessSlider", Theme::Colors().accent, {480, 36}, {-150, -25}));
    element->process = Ref<engine::Label>(
        Theme::Text(row, "Process", "0/0", ThemeText::Caption, ThemeSurface::Panel, {480, 50}, {-150, -75}));
    auto* gem = Theme::Icon(row, "CoinRewardImg", ThemeIcon::Gem, 60, {150, 55});
    element->coinRewardImg = Ref<GameObject>(gem);
    element->coinRewardLabel = Ref<engine::Label>(
        Theme::Text(row, "RewardValue", "", ThemeText::Body, ThemeSurface::Panel, {130, 60}, {235, 55}));
    // Both claim buttons fill the same rectangle and stay active here, so picking which one shows
    // is left to whatever drives the row. Each has its own amount label.
    auto* claim = Theme::Button(row, "BtnClaim", ThemeButton::Primary, {240, 100}, {270, -45}, "+0");
    element->claimButon = Ref<engine::Button>(claim);
    element->gemRewardClaim = Ref<engine::Label>(Theme::ButtonLabel(*claim));
    auto* ads =
        Theme::Button(row, "BtnClaimAds", ThemeButton::Ad, {240, 100}, {270, -45}, "+0", ThemeIcon::Ad);
    element->claimAdsButton = Ref<engine::Button>(ads);
    element->gemRewardClaimAds = Ref<engine::Label>(Theme::ButtonLabel(*ads));
    auto* done = Theme::Icon(row, "Complete", ThemeIcon::Star, 80, {370, 70});
    done->SetActive(false);
    element->complete = Ref<GameObject>(done);
}

void BuildPopupAchievement(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupAchievement>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {920, 1100}, {0, 0}, "Achievements")->GetGameObject();
    panel->content = Ref<GameObject>(
        engine::UiFactory::CreateObject(go.GetEngine(), "Content", &window, {860, 900}, {0, -60}));
    panel->achievmentTemplate = engine::Template{"AchievementRow", BuildAchievementRow};
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {415, 495}));
}

}  // namespace content
