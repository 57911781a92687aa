/*
 * Builds the tournament window: rank and points on top, a ladder of reward steps in the middle,
 * the fight count and match buttons at the bottom. Each ladder row is a component of its own with
 * references to its parts and back to the popup, while the popup keeps the rows in ladder order.
 * The numbers shown are placeholders until the panel or row components write to the labels.
 */
#include "content/ui/PopupFightTouramentTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/duel/FightProcessState.h"
#include "game/modes/duel/PopupFightTourament.h"

namespace content {

namespace {

// Ladder geometry, in window units. Rows sit at y 260, 110, -40, -190 and -340, and the last one
// ends at -407, just where the fight count caption begins. A sixth step would land at -490, on top
// of the fight count, so raising the count means moving the parts below as well.
constexpr int kSteps = 5;
constexpr float kRowHeight = 150;
constexpr float kFirstRowY = 260;

// One ladder step: its number, reward and icon, the claimed mark and the claim button.
game::FightProcessState* BuildRow(engine::GameObject& window, game::PopupFightTourament* popup, int index) {
    // The row is 16 units shorter than the pitch, which leaves the gap between steps. The
    // backgrounds below repeat the resulting 134 as a literal, so a change to the row height must
    // be made there too.
    engine::Engine& e = window.GetEngine();
    engine::GameObject* row = engine::UiFactory::CreateObject(
        e, "Step" + std::to_string(index + 1), &window, {820, kRowHeight - 16},
        {0, kFirstRowY - kRowHeight * static_cast<float>(index)});
    auto* state = row->AddComponent<game::FightProcessState>();
    const auto& c = Theme::Colors();
    auto* notDone =
        Theme::Shape(*row, "BgBottomNotComplete", engine::SpriteShape::RoundedRect, c.dark, {820, 134});
    auto* done = Theme::Shape(*row, "Complete", engine::SpriteShape::RoundedRect, c.primary, {820, 134});
    // Being a child of the completed background, this mark appears and vanishes with it. It is
    // centred at x 290, the same spot as the claim marker, as a step needs only one of the two.
    Theme::Text(done->GetGameObject(), "Claimed", "CLAIMED", ThemeText::Caption, ThemeSurface::Dark,
                {220, 60}, {290, 0});
    // The same placeholder in each row; the step's own number travels separately in the index
    // field.
    auto* indexText =
        Theme::Text(*row, "IndexText", "WIN 1", ThemeText::Body, ThemeSurface::Dark, {220, 70}, {-290, 0});
    // Only the last step pays in gems: index 4 gives 5 == kSteps. Both icons share one position,
    // and the opposite flags keep exactly one visible.
    const bool gems = index + 1 == kSteps;
    engine::GameObject* coin = Theme::Icon(*row, "MoneyIcon", ThemeIcon::Coin, 70, {-130, 0});
    engine::GameObject* gem = Theme::Icon(*row, "GemIcon", ThemeIcon::Gem, 70, {-130, 0});
    coin->SetActive(!gems);
    gem->SetActive(gems);
    auto* reward =
        Theme::Text(*row, "MoneyReward", "0", ThemeText::Number, ThemeSurface::Dark, {220, 70}, {10, 0});
    // The claim button sits on the claimable marker, so only the step that can be claimed offers it.
    auto* claimable = Theme::Shape(*row, "Claimble", engine::SpriteShape::Pill, c.glow, {250, 120}, {290, 0});
    engine::Button* claim = Theme::Button(claimable->GetGameObject(), "BtnClaim", ThemeButton::Primary,
                                          {220, 100}, {0, 0}, "Claim");
    // Zero-based, while the object name counts from one: the object "Step1" holds index 0.
    state->index = index;
    state->complete = engine::Ref<engine::GameObject>(&done->GetGameObject());
    state->bgBottomNotComplete = engine::Ref<engine::GameObject>(&notDone->GetGameObject());
    state->indexText = engine::Ref<engine::Label>(indexText);
    state->moneyReward = engine::Ref<engine::Label>(reward);
    state->moneyIcon = engine::Ref<engine::GameObject>(coin);
    state->gemIcon = engine::Ref<engine::GameObject>(gem);
    state->claimble = engine::Ref<engine::GameObject>(&claimable->GetGameObject());
    state->button = engine::Ref<engine::Button>(claim);
    state->popupFightTour = engine::Ref<game::PopupFightTourament>(popup);
    return state;
}

}  // namespace

void BuildPopupFightTourament(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupFightTourament>(go);
    Theme::Dim(go);
    engine::GameObject& window =
        Theme::Card(go, "Window", {940, 1560}, {0, 0}, "Fight tournament")->GetGameObject();
    auto* rank =
        Theme::Text(window, "Rank", "0", ThemeText::Number, ThemeSurface::Panel, {400, 80}, {-200, 500});
    Theme::Text(window, "RankCaption", "RANK", ThemeText::Caption, ThemeSurface::Panel, {400, 50},
                {-200, 565});
    auto* point =
        Theme::Text(window, "Point", "0", ThemeText::Number, ThemeSurface::Panel, {400, 80}, {200, 500});
    Theme::Text(window, "PointCaption", "POINTS", ThemeText::Caption, ThemeSurface::Panel, {400, 50},
                {200, 565});
    auto* streak = Theme::Text(window, "WinStreak", "WIN STREAK 0", ThemeText::Title, ThemeSurface::Panel,
                               {820, 80}, {0, 420});
    Theme::Text(window, "LadderHint", "Win in a row to climb the ladder", ThemeText::Caption,
                ThemeSurface::Panel, {820, 50}, {0, 355});
    // The panel is passed along so that each row can refer back to it, which is why it is created
    // before the rows. Entry i of the list is the row with index i.
    for (int i = 0; i < kSteps; ++i) panel->process.emplace_back(BuildRow(window, panel, i));
    auto* fights =
        Theme::Text(window, "FightNum", "3/3", ThemeText::Number, ThemeSurface::Panel, {400, 70}, {0, -500});
    Theme::Text(window, "FightNumCaption", "FIGHTS TODAY", ThemeText::Caption, ThemeSurface::Panel, {400, 50},
                {0, -432});
    // Placed before the button and on the same centre. At 500 by 160 against 460 by 130 it stands
    // out 20 units at each side and 15 above and below, forming a glowing rim.
    auto* shine = Theme::Shape(window, "ShinyAd", engine::SpriteShape::Pill, Theme::Colors().glow, {500, 160},
                               {0, -620});
    engine::Button* find =
        Theme::Button(window, "BtnFindMatch", ThemeButton::Primary, {460, 130}, {0, -620}, "FIND MATCH");
    // The icon belongs to the button, so it moves and hides with it, yet has its own reference and
    // can be switched alone.
    engine::GameObject* ad = Theme::Icon(find->GetGameObject(), "AdIcon", ThemeIcon::Ad, 70, {190, 40});
    auto* board =
        Theme::Button(window, "BtnLeaderboard", ThemeButton::Secondary, {200, 100}, {-340, -620}, "Ranks");
    auto* back = Theme::Button(window, "BtnBack", ThemeButton::Close, {110, 110}, {425, 740});
    panel->rank = engine::Ref<engine::Label>(rank);
    panel->point = engine::Ref<engine::Label>(point);
    panel->winStreak = engine::Ref<engine::Label>(streak);
    panel->fightNum = engine::Ref<engine::Label>(fights);
    // The same button is wired twice: here as an object to show or hide, and below as the button
    // component for clicks.
    panel->fightButton = engine::Ref<engine::GameObject>(&find->GetGameObject());
    panel->adIcon = engine::Ref<engine::GameObject>(ad);
    panel->shinyAd = engine::Ref<engine::GameObject>(&shine->GetGameObject());
    panel->btnFindMatch = engine::Ref<engine::Button>(find);
    panel->btnLeaderboard = engine::Ref<engine::Button>(board);
    panel->btnBack = engine::Ref<engine::Button>(back);
}

}  // namespace content
