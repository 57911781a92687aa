/*
 * Builds the daily reward window and its day cards, each card being a button with its own item
 * component. All the states of a card (glow, coin or gift, claimed shade) are built at once as
 * separate objects and wired to the item, so a change of state is a matter of switching objects on
 * or off. The window header works the same way with two texts.
 */
#include "content/ui/PopupDailyRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/PetCelebrationTemplate.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupDailyReward.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

// Four cards fill the first row and three the second, each row centred on x = 0. For i = 5 the row
// is 1 and the column 1, giving (0, -170); i = 0 gives (-322.5, 130). Dividing by 2.0f matters:
// integer division would push the four-card row off centre.
game::DailyRewardItem* BuildDay(GameObject& window, int i) {
    int row = i / 4, col = i % 4;
    int inRow = row == 0 ? 4 : 3;
    glm::vec2 at{(col - (inRow - 1) / 2.0f) * 215.0f, 130.0f - row * 300.0f};
    std::string name = "Day" + std::to_string(i + 1);
    auto* button = Theme::Button(window, name, ThemeButton::Secondary, {200, 280}, at);
    GameObject& card = button->GetGameObject();
    auto* item = card.AddComponent<game::DailyRewardItem>();
    item->button = Ref<engine::Button>(button);
    auto* glow = Theme::Shape(card, "Claimable", engine::SpriteShape::Burst, Theme::Colors().glow, {190, 190},
                              {0, 10});
    item->claimable = Ref<GameObject>(&glow->GetGameObject());
    Theme::Text(card, "DayLabel", "Day " + std::to_string(i + 1), ThemeText::Caption, ThemeSurface::Panel,
                {190, 50}, {0, 105});
    item->coin = Ref<GameObject>(Theme::Icon(card, "GemIcon", ThemeIcon::Gem, 100, {0, 10}));
    item->gift = Ref<GameObject>(Theme::Icon(card, "GiftIcon", ThemeIcon::Heart, 120, {0, 10}));
    // Both icons share one spot and the two conditions are opposites, so exactly one is active:
    // the gift on the last day, the coin object on the others.
    item->gift->SetActive(i == game::PopupDailyReward::Days - 1);
    item->coin->SetActive(i != game::PopupDailyReward::Days - 1);
    item->coinVal = Ref<engine::Label>(
        Theme::Text(card, name + "Value", "0", ThemeText::Body, ThemeSurface::Panel, {190, 60}, {0, -95}));
    // This is a copy, so lowering its alpha leaves the shared theme colour as it was. The shade is
    // as large as the card and comes after the other parts, letting them show through dimmed.
    glm::vec4 shade = Theme::Colors().dark;
    shade.a = 0.55f;
    auto* done = Theme::Shape(card, "Claimed", engine::SpriteShape::RoundedRect, shade, {200, 280});
    Theme::Text(done->GetGameObject(), "ClaimedLabel", "Claimed", ThemeText::Body, ThemeSurface::Dark,
                {190, 60});
    item->claimed = Ref<GameObject>(&done->GetGameObject());
    return item;
}

}  // namespace

void BuildPopupDailyReward(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupDailyReward>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {940, 1180}, {0, 0}, "Daily Reward")->GetGameObject();
    auto* open = Theme::Text(window, "ClaimableHeader", "Your reward for today is ready!", ThemeText::Body,
                             ThemeSurface::Panel, {820, 80}, {0, 360});
    auto* shut = Theme::Text(window, "NotClaimableHeader", "Come back tomorrow for the next day",
                             ThemeText::Body, ThemeSurface::Panel, {820, 80}, {0, 360});
    panel->claimable = Ref<GameObject>(&open->GetGameObject());
    panel->notClaimable = Ref<GameObject>(&shut->GetGameObject());
    // Both headers occupy the same place, so one must be off; the popup starts with the claimable
    // one showing.
    shut->GetGameObject().SetActive(false);
    panel->timer = Ref<engine::Label>(
        Theme::Text(window, "Timer", "", ThemeText::Caption, ThemeSurface::Panel, {600, 50}, {0, 305}));
    for (int i = 0; i < game::PopupDailyReward::Days; ++i)
        panel->dailyRewardItems.emplace_back(BuildDay(window, i));
    panel->skipButton = Ref<engine::Button>(Theme::Button(window, "BtnSkip", ThemeButton::Ad, {420, 120},
                                                          {0, -470}, "Skip a day", ThemeIcon::Ad));
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {425, 535}));
    // The celebration is given the popup root, not the window, and is built after everything else.
    panel->unlockPet = engine::Ref<game::PetCelebration>(BuildPetCelebration(go));
}

}  // namespace content
