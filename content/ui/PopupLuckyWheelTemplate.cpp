/*
 * Assembles a flat wheel, its milestone bar and the spin buttons, and links them to
 * game::PopupLuckyWheel. The slices are children of the disc, so turning that one node carries
 * them all, while rim, hub and pointer stay still. Slice count and angle come from
 * game::LuckyWheelDraw, and the bar's scale from game::LuckyWheelProgress, so the picture follows
 * the same constants as the game code. Prize values and fill are left for the panel to set.
 */
#include "content/ui/PopupLuckyWheelTemplate.h"

#include <cmath>

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/PetCelebrationTemplate.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupLuckyWheel.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::UiFactory;

constexpr float kWheelRadius = 300;
// Distance from the wheel's centre to a slice's centre. The pads are 150 across, so they reach 205
// + 75 = 280, inside the disc's 300. At 45 degrees apart neighbouring centres are about 157 apart,
// which leaves roughly 7 between pads.
constexpr float kSliceRadius = 205;
constexpr float kBarWidth = 640;

// Slice i sits 45 × i degrees counter-clockwise from the pointer.
game::WheelItem* BuildSlice(GameObject& wheel, int i) {
    float degrees = game::LuckyWheelDraw::SliceDegrees * static_cast<float>(i);
    float rad = glm::radians(degrees);
    // Zero degrees is straight up, and the minus on the sine makes the angle grow to the left.
    // Slice 0 lands at (0, 205) and slice 2, at 90 degrees, at (-205, 0). Turning the disc
    // clockwise by a slice's angle brings that slice under the pointer.
    glm::vec2 at{-std::sin(rad) * kSliceRadius, std::cos(rad) * kSliceRadius};
    GameObject* slice =
        UiFactory::CreateObject(wheel.GetEngine(), "Slice" + std::to_string(i), &wheel, {170, 190}, at);
    // Alternating colours keep neighbours apart; this closes up around the circle only with an
    // even number of slices.
    glm::vec4 pad = i % 2 == 0 ? Theme::Colors().panel : Theme::Colors().inset;
    Theme::Shape(*slice, "Pad", engine::SpriteShape::Circle, pad, {150, 150});
    auto* item = slice->AddComponent<game::WheelItem>();
    item->gem = Ref<GameObject>(Theme::Icon(*slice, "GemIcon", ThemeIcon::Gem, 60, {0, 28}));
    item->gift = Ref<GameObject>(Theme::Icon(*slice, "GiftIcon", ThemeIcon::Heart, 90, {0, 0}));
    // A slice starts as a gem with a value; the gift stays hidden until the slice is set up to
    // show it.
    item->gift->SetActive(false);
    item->valueText = Ref<engine::Label>(
        Theme::Text(*slice, "Value", "0", ThemeText::Body, ThemeSurface::Panel, {140, 56}, {0, -32}));
    return item;
}

// Creation order is drawing order: rim, disc with its slices, hub, then pointer. The rim is 40
// wider than the disc and so shows as a border of 20.
void BuildWheel(GameObject& window, game::PopupLuckyWheel& panel) {
    glm::vec2 centre{0, 90};
    Theme::Shape(window, "Rim", engine::SpriteShape::Circle, Theme::Colors().header,
                 {2 * kWheelRadius + 40, 2 * kWheelRadius + 40}, centre);
    auto* disc = Theme::Shape(window, "Spin", engine::SpriteShape::Circle, Theme::Colors().accent,
                              {2 * kWheelRadius, 2 * kWheelRadius}, centre);
    // Slices are added in index order, so the position in wheelItems is also the slice's number on
    // the wheel.
    for (int i = 0; i < game::LuckyWheelDraw::Slices; ++i)
        panel.wheelItems.emplace_back(BuildSlice(disc->GetGameObject(), i));
    Theme::Shape(window, "Hub", engine::SpriteShape::Circle, Theme::Colors().header, {110, 110}, centre);
    // Sits 330 above the wheel's centre, in line with slice 0 while the disc is unturned.
    Theme::Shape(window, "Pointer", engine::SpriteShape::Triangle, Theme::Colors().close, {90, 90},
                 centre + glm::vec2(0, kWheelRadius + 30), -90);
    panel.spin = Ref<GameObject>(&disc->GetGameObject());
}

void BuildProgress(GameObject& window, game::PopupLuckyWheel& panel) {
    GameObject* bar = UiFactory::CreateObject(window.GetEngine(), "LuckyWheelProgress", &window,
                                              {kBarWidth, 50}, {0, -330});
    auto* progress = bar->AddComponent<game::LuckyWheelProgress>();
    Theme::Shape(*bar, "Track", engine::SpriteShape::Pill, Theme::Colors().track, {kBarWidth, 40});
    auto* fill = Theme::Shape(*bar, "Fill", engine::SpriteShape::Pill, Theme::Colors().primary,
                              {kBarWidth, 40}, {-kBarWidth / 2, 0});
    // With the pivot on the left edge and the position at x -320, a change of width moves just the
    // right end, so the bar grows from left to right. The default centre pivot would make it grow
    // both ways.
    engine::RectTransform::Of(fill->GetGameObject()).pivot = {0, 0.5f};
    progress->fill = Ref<GameObject>(&fill->GetGameObject());
    // Tells the progress code how wide a full bar is; it must match the track's width.
    progress->fillWidth = kBarWidth;
    progress->progressTxt = Ref<engine::Label>(Theme::Text(
        *bar, "ProgressTxt", "Progress: 0/10", ThemeText::Caption, ThemeSurface::Panel, {400, 50}, {0, 55}));
    // Spin counts that carry a reward. The same numbers become the keys of rewardMap, so the code
    // that looks rewards up has to use them too.
    for (int key : {3, 6, 10}) {
        // Multiplying by the float width first keeps the division from truncating. If MaxSpins is
        // 10, as the caption suggests, 3 gives -320 + 192 = -128 and 6 gives 64.
        float x = -kBarWidth / 2 + kBarWidth * key / game::LuckyWheelProgress::MaxSpins;
        // The last mark is 80 wide and would stick out past the bar's end, so it is pulled back by
        // 40; at x 280 its right edge meets the bar's end at 320.
        GameObject* mark = UiFactory::CreateObject(window.GetEngine(), "Milestone" + std::to_string(key), bar,
                                                   {80, 80}, {x - (key == 10 ? 40 : 0), 0});
        auto* reward = mark->AddComponent<game::LuckyWheelProgressReward>();
        reward->rewardContainer = Ref<GameObject>(Theme::Icon(*mark, "Star", ThemeIcon::Star, 70));
        auto* done = Theme::Shape(*mark, "Claimed", engine::SpriteShape::Circle, Theme::Colors().primary,
                                  {34, 34}, {26, -26});
        // The claimed badge starts hidden, so a milestone looks open until the progress code marks
        // it.
        done->GetGameObject().SetActive(false);
        reward->claimed = Ref<GameObject>(&done->GetGameObject());
        progress->rewardMap[key] = Ref<game::LuckyWheelProgressReward>(reward);
    }
    panel.luckyWheelProgress = Ref<game::LuckyWheelProgress>(progress);
}

}  // namespace

void BuildPopupLuckyWheel(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupLuckyWheel>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1300}, {0, 0}, "Lucky Wheel")->GetGameObject();
    BuildWheel(window, *panel);
    BuildProgress(window, *panel);
    auto* spinBtn = Theme::Button(window, "BtnSpin", ThemeButton::Primary, {360, 130}, {-195, -490}, "Spin");
    auto* spinAds =
        Theme::Button(window, "BtnSpinAds", ThemeButton::Ad, {360, 130}, {195, -490}, "Spin", ThemeIcon::Ad);
    auto* back = Theme::Button(window, "BtnBack", ThemeButton::Close, {110, 110}, {405, 595});
    panel->spinBtn = Ref<engine::Button>(spinBtn);
    panel->spinBtnLabel = Ref<engine::Label>(Theme::ButtonLabel(*spinBtn));
    panel->spinAdsBtn = Ref<engine::Button>(spinAds);
    panel->backButton = Ref<engine::Button>(back);
    // Added to the root after the window, so the celebration covers the whole wheel card.
    panel->unlockPet = engine::Ref<game::PetCelebration>(BuildPetCelebration(go));
}

}  // namespace content
