/*
 * Assembles the leaderboard card in four steps, each of which adds its widgets to the window and
 * stores references to them in the same game::PopupLeaderboard. List rows are not created here:
 * the panel receives a template to spawn them from and a container to put them in. The player's
 * own row is built at once by the same row builder, so both kinds share one layout. Alternative
 * widgets are left overlapping and active, for the panel to choose between.
 */
#include "content/ui/PopupLeaderboardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/modes/leaderboard/PopupLeaderboard.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

// Shared by the list rows and the player's row, so their columns line up.
constexpr glm::vec2 kRowSize{800, 96};

// One row: the rank, the name and the score on a light plate (the player's on the accent).
game::RankItem* BuildRow(GameObject& go, bool player) {
    auto& rect = engine::RectTransform::Of(go);
    rect.sizeDelta = kRowSize;
    // The rect gives the row its real size, while the layout element reports the same height to
    // any layout group that asks for it; keep the two equal.
    go.AddComponent<engine::LayoutElement>()->preferredHeight = kRowSize.y;
    auto* item = go.AddComponent<game::RankItem>();
    const glm::vec4 fill = player ? Theme::Colors().accent : Theme::Colors().inset;
    // The plate is 790 by 86, which leaves a margin of 5 on each side of the row.
    Theme::Shape(go, "Plate", engine::SpriteShape::Pill, fill, kRowSize - glm::vec2(10, 10));
    // The columns fit the row's half width of 400: rank covers x -390 to -190, name -190 to 150
    // and score 180 to 380. Widening one means moving its neighbours.
    auto* rank = Theme::Text(go, "Rank", "#1", ThemeText::Body, ThemeSurface::Panel, {200, 80}, {-290, 0});
    auto* name = Theme::Text(go, "Name", "", ThemeText::Body, ThemeSurface::Panel, {340, 80}, {-20, 0});
    auto* score = Theme::Text(go, "Score", "0", ThemeText::Body, ThemeSurface::Panel, {200, 80}, {280, 0});
    item->rankText = Ref<engine::Label>(rank);
    item->nameText = Ref<engine::Label>(name);
    item->scoreText = Ref<engine::Label>(score);
    return item;
}

// Places the tier's icon and name above its score range. Minimum, dash and maximum meet edge to
// edge, at x -190 to 30, 30 to 90 and 90 to 310.
void BuildTier(GameObject& window, game::PopupLeaderboard& panel) {
    auto* icon = Theme::Icon(window, "TierIcon", ThemeIcon::Star, 140, {-300, 430});
    auto* label =
        Theme::Text(window, "TierLabel", "Tier", ThemeText::Title, ThemeSurface::Panel, {460, 90}, {40, 465});
    auto* min =
        Theme::Text(window, "TierMinScore", "0", ThemeText::Body, ThemeSurface::Panel, {220, 70}, {-80, 390});
    auto* dash =
        Theme::Text(window, "TierDash", "-", ThemeText::Body, ThemeSurface::Panel, {60, 70}, {60, 390});
    auto* max =
        Theme::Text(window, "TierMaxScore", "0", ThemeText::Body, ThemeSurface::Panel, {220, 70}, {200, 390});
    panel.tierIcon = Ref<GameObject>(icon);
    panel.tierLabel = Ref<engine::Label>(label);
    panel.tierMinScoreLabel = Ref<engine::Label>(min);
    panel.tierMaxScoreLabel = Ref<engine::Label>(max);
    // The dash is grouped with the maximum so that both can be hidden together, leaving just the
    // minimum without a stray dash.
    panel.maxScores = {Ref<GameObject>(&dash->GetGameObject()), Ref<GameObject>(&max->GetGameObject())};
}

void BuildReward(GameObject& window, game::PopupLeaderboard& panel) {
    GameObject& cell = Theme::Shape(window, "NextTierReward", engine::SpriteShape::Pill,
                                    Theme::Colors().inset, {440, 96}, {0, 295})
                           ->GetGameObject();
    Theme::Text(cell, "Caption", "Next tier:", ThemeText::Caption, ThemeSurface::Panel, {200, 80}, {-110, 0});
    auto* reward = cell.AddComponent<game::TierReward>();
    // The three icons share one position because a reward shows one kind at a time; the gift is
    // drawn with the star icon.
    reward->coin = Ref<GameObject>(Theme::Icon(cell, "Coin", ThemeIcon::Coin, 70, {30, 0}));
    reward->gem = Ref<GameObject>(Theme::Icon(cell, "Gem", ThemeIcon::Gem, 70, {30, 0}));
    reward->gift = Ref<GameObject>(Theme::Icon(cell, "Gift", ThemeIcon::Star, 70, {30, 0}));
    auto* value =
        Theme::Text(cell, "RewardValue", "0", ThemeText::Body, ThemeSurface::Panel, {140, 80}, {140, 0});
    reward->valueLabel = Ref<engine::Label>(value);
    panel.nextTierReward = Ref<GameObject>(&cell);
    panel.tierReward = Ref<game::TierReward>(reward);
}

void BuildList(GameObject& window, game::PopupLeaderboard& panel) {
    engine::Engine& e = window.GetEngine();
    Theme::Shape(window, "ListWell", engine::SpriteShape::RoundedRect, Theme::Colors().panelShade, {840, 580},
                 {0, -70});
    auto* scroll = engine::UiFactory::CreateScrollView(e, "Rows", &window, {820, 560}, {0, -70});
    // The path depends on the node names CreateScrollView gives its children. If the lookup finds
    // nothing, the spacing is skipped and rankItemContainer below is set from a null pointer.
    GameObject* content = scroll->GetTransform().Find("Viewport/Content");
    if (auto* layout = content ? content->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
        layout->spacing = 6;
        // Rows keep the height BuildRow gave them instead of being resized by the group. With a
        // spacing of 6 they repeat every 102 units, so the 560-high view shows five full rows and
        // about half of a sixth.
        layout->childControlHeight = false;
    }
    panel.scrollRect = Ref<engine::ScrollRect>(scroll);
    panel.rankItemContainer = Ref<GameObject>(content);
    // The lambda captures nothing, so it can still run after this function has returned, whenever
    // the panel needs another row.
    panel.rankItemTemplate = engine::Template{"RankItem", [](GameObject& go) { BuildRow(go, false); }};
    // Parented to the window rather than the list, so it stays put while the rows scroll. Its top
    // edge is at y -392, 32 below the bottom of the well at -360.
    GameObject* mine = engine::UiFactory::CreateObject(e, "PlayerRank", &window, kRowSize, {0, -440});
    panel.playerRank = Ref<game::RankItem>(BuildRow(*mine, true));
}

// Continue covers x -190 to 190 and overlaps both the ad button, which ends at 10, and the
// refusal, which starts at 90. The panel therefore has to show either Continue alone or the other
// two.
void BuildButtons(GameObject& window, game::PopupLeaderboard& panel) {
    auto* cont =
        Theme::Button(window, "BtnContinue", ThemeButton::Primary, {380, 130}, {0, -585}, "Continue");
    auto* add = Theme::Button(window, "BtnAddRank", ThemeButton::Ad, {420, 130}, {-200, -585}, "+0 scores",
                              ThemeIcon::Ad);
    auto* refuse = Theme::Button(window, "BtnRefuseAddRank", ThemeButton::Secondary, {300, 110}, {240, -585},
                                 "No thanks");
    panel.continueButton = Ref<engine::Button>(cont);
    panel.addRankButton = Ref<engine::Button>(add);
    panel.refuseAddRankButton = Ref<engine::Button>(refuse);
    // The caption "+0 scores" is a placeholder, so the panel also needs the label inside the
    // button to write the real number.
    panel.addRankLabel = Ref<engine::Label>(Theme::ButtonLabel(*add));
}

}  // namespace

void BuildPopupLeaderboard(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupLeaderboard>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1380}, {0, 0}, "Leaderboard")->GetGameObject();
    BuildTier(window, *panel);
    BuildReward(window, *panel);
    BuildList(window, *panel);
    BuildButtons(window, *panel);
}

}  // namespace content
