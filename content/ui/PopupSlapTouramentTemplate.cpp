/*
 * Builds the tournament popup from top to bottom: ladder, heading, opponent plate and buttons.
 * Each ladder step carries its own state component, and the panel collects these in index order.
 * The opponent's texts start empty or at a neutral value, since the panel holds references to
 * them. Nothing here decides which step is locked, done or next.
 */
#include "content/ui/PopupSlapTouramentTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/slap/PopupSlapTourament.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

// A ladder step: its number on a disc, with a lock, a tick or the "NEXT" mark over it.
game::SlapProcessState* Step(GameObject& row, int index) {
    // Spaces the steps 160 apart around the row's centre: index 0 gives -320, 2 gives 0 and 4
    // gives 320. A different step count would need a new start value to stay centred.
    const float x = -320.0f + 160.0f * static_cast<float>(index);
    GameObject* go = engine::UiFactory::CreateObject(row.GetEngine(), "Step" + std::to_string(index), &row,
                                                     {140, 180}, {x, 0});
    auto* step = go->AddComponent<game::SlapProcessState>();
    // The stored index counts from zero, while the number drawn on the disc is one higher.
    step->index = index;
    Theme::Shape(*go, "Disc", engine::SpriteShape::Circle, Theme::Colors().inset, {120, 120}, {0, 20});
    Theme::Text(*go, "Number", std::to_string(index + 1), ThemeText::Title, ThemeSurface::Panel, {100, 90},
                {0, 20});
    // The lock and the completed mark share one corner, so they are meant to be shown one at a
    // time. All marks are left active here.
    step->lockObj = Ref<GameObject>(Theme::Icon(*go, "Lock", ThemeIcon::Lock, 70, {40, 60}));
    step->complete = Ref<GameObject>(Theme::Icon(*go, "Complete", ThemeIcon::Star, 70, {40, 60}));
    auto* next =
        Theme::Text(*go, "Next", "NEXT", ThemeText::Caption, ThemeSurface::Panel, {140, 40}, {0, -65});
    next->color = Theme::Colors().header;
    step->unlock = Ref<GameObject>(&next->GetGameObject());
    // Gives the state component a label to write to without showing it; the object is switched
    // off, so its size of 1 by 1 does not matter.
    auto* name = Theme::Text(*go, "EnemyImg", "", ThemeText::Caption, ThemeSurface::Panel, {1, 1}, {0, 0});
    name->GetGameObject().SetActive(false);  // the step shows its number; the name is for the picture
    step->enemyImg = Ref<engine::Label>(name);
    return step;
}

// Builds the opponent plate and wires it to the panel. Everything on it is a child of one object,
// so hiding avatarEnemy hides the name, reward and requirement together.
void BuildOpponent(GameObject& window, game::PopupSlapTourament& panel) {
    GameObject& enemy = Theme::Shape(window, "AvatarEnemy", engine::SpriteShape::RoundedRect,
                                     Theme::Colors().inset, {760, 420}, {0, -65})
                            ->GetGameObject();
    Theme::Shape(enemy, "Face", engine::SpriteShape::Circle, Theme::Colors().panelShade, {200, 200},
                 {-230, 60});
    auto* name =
        Theme::Text(enemy, "EnemyName", "", ThemeText::Title, ThemeSurface::Panel, {420, 90}, {120, 120});
    auto* diff =
        Theme::Text(enemy, "Difficulty", "", ThemeText::Body, ThemeSurface::Panel, {420, 70}, {120, 40});
    auto* req =
        Theme::Text(enemy, "LvRequire", "", ThemeText::Caption, ThemeSurface::Panel, {720, 60}, {0, -110});
    // The requirement line takes the close button's colour in place of the caption style's, so it
    // stands out from the other texts.
    req->color = Theme::Colors().close;
    GameObject& money =
        Theme::Shape(enemy, "Money", engine::SpriteShape::Pill, Theme::Colors().dark, {300, 90}, {120, -35})
            ->GetGameObject();
    Theme::Icon(money, "Coin", ThemeIcon::Coin, 64, {-95, 0});
    auto* reward =
        Theme::Text(money, "MoneyReward", "+0", ThemeText::Body, ThemeSurface::Dark, {200, 80}, {35, 0});
    // Despite its name this reference holds the opponent's name label; the face is a plain disc
    // without a reference.
    panel.avatar = Ref<engine::Label>(name);
    panel.diffcult = Ref<engine::Label>(diff);
    panel.lvRequire = Ref<engine::Label>(req);
    // Refers to the whole pill, so coin and amount can be shown or hidden as one; moneyReward
    // below is the text alone.
    panel.money = Ref<GameObject>(&money);
    panel.moneyReward = Ref<engine::Label>(reward);
    panel.avatarEnemy = Ref<GameObject>(&enemy);
}

}  // namespace

void BuildPopupSlapTourament(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSlapTourament>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1200}, {0, 0}, "Slap Tournament")->GetGameObject();
    // A plain holder for the steps. Five steps of 140 at a spacing of 160 take 780, which fits its
    // width of 820.
    GameObject* row =
        engine::UiFactory::CreateObject(go.GetEngine(), "Process", &window, {820, 200}, {0, 315});
    // Appending in loop order keeps each entry's position in the list equal to its step's index.
    for (int i = 0; i < game::PopupSlapTourament::kSteps; ++i) panel->process.emplace_back(Step(*row, i));
    auto* reward = Theme::Text(window, "Reward", "Next opponent", ThemeText::Title, ThemeSurface::Panel,
                               {760, 90}, {0, 195});
    panel->reward = Ref<engine::Label>(reward);
    BuildOpponent(window, *panel);
    panel->fightButton = Ref<engine::Button>(
        Theme::Button(window, "BtnFight", ThemeButton::Primary, {380, 130}, {0, -440}, "Fight"));
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {405, 545}));
}

}  // namespace content
