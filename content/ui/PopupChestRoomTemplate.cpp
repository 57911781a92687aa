/*
 * Assembles the chest room from small helpers: one draws a chest out of plain shapes, one a key,
 * one a hidden reward and one a whole cell that joins chest and rewards. The popup builder runs
 * the key and cell helpers in loops sized by constants of the panel class and appends the results
 * in index order, so position in each list matches position on screen.
 */
#include "content/ui/PopupChestRoomTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupChestRoom.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SpriteShape;

// Side of a square cell. With the gap of 20 the grid pitch is 260, so three columns span 760 of
// the 900 wide window.
constexpr float kCell = 240.0f;

void DrawChest(GameObject& on) {
    const auto& c = Theme::Colors();
    Theme::Shape(on, "Body", SpriteShape::RoundedRect, c.coinShade, {150, 90}, {0, 0});
    Theme::Shape(on, "Lid", SpriteShape::RoundedRect, c.accent, {166, 44}, {0, 56});
    Theme::Shape(on, "Lock", SpriteShape::RoundedRect, c.coin, {30, 40}, {0, 30});
}

// Subtracting 1 from the index centres a row of exactly three keys, at x -130, 0 and 130. Another
// key count needs a new offset here and new wording on the get-keys button, which spells out 3.
GameObject* BuildKey(GameObject& parent, int i) {
    auto& e = parent.GetEngine();
    GameObject* key = engine::UiFactory::CreateObject(e, "Key" + std::to_string(i + 1), &parent, {110, 60},
                                                      {(i - 1) * 130.0f, 0});
    const auto& c = Theme::Colors();
    Theme::Shape(*key, "Bow", SpriteShape::Ring, c.coin, {50, 50}, {-30, 0});
    Theme::Shape(*key, "Blade", SpriteShape::Pill, c.coin, {64, 16}, {22, 0});
    Theme::Shape(*key, "Bit", SpriteShape::RoundedRect, c.coin, {12, 22}, {44, -12});
    return key;
}

// The coins or the gift a cell holds, drawn over its chest so that a revealed cell reads even
// while its chest still stands.
GameObject* BuildReward(GameObject& cell, const std::string& name, ThemeIcon icon, const std::string& text,
                        engine::Label** label) {
    auto& e = cell.GetEngine();
    GameObject* reward = engine::UiFactory::CreateObject(e, name, &cell, {kCell, kCell});
    Theme::Icon(*reward, name + "Picture", icon, 96, {0, 28});
    auto* plate =
        Theme::Shape(*reward, name + "Plate", SpriteShape::Pill, Theme::Colors().dark, {210, 56}, {0, -88});
    auto* value = Theme::Text(plate->GetGameObject(), name + "Value", text, ThemeText::Body,
                              ThemeSurface::Dark, {200, 52});
    // The label is handed back only when the caller asks for it; null is allowed, for a reward
    // whose text never needs changing.
    if (label) *label = value;
    reward->SetActive(false);
    return reward;
}

// Column is i % 3 and row is i / 3, counted from the top left. For i = 5 that gives column 2, row
// 1, so the cell sits at (260, -70) and its objects carry the number 6. The canvas group is on the
// cell itself, above both the chest and its rewards.
game::ChestItem* BuildCell(GameObject& window, int i) {
    auto& e = window.GetEngine();
    glm::vec2 at{(i % 3 - 1) * (kCell + 20), 190.0f - (i / 3) * (kCell + 20)};
    std::string n = std::to_string(i + 1);
    GameObject* cell = engine::UiFactory::CreateObject(e, "Cell" + n, &window, {kCell, kCell}, at);
    auto* item = cell->AddComponent<game::ChestItem>();
    item->canvasGroup = Ref<engine::CanvasGroup>(cell->AddComponent<engine::CanvasGroup>());
    Theme::Shape(*cell, "Well", SpriteShape::RoundedRect, Theme::Colors().inset, {kCell, kCell});
    auto* button =
        Theme::Button(*cell, "Chest" + n, ThemeButton::Secondary, {kCell - 10, kCell - 10}, {0, 0});
    GameObject& chest =
        *engine::UiFactory::CreateObject(e, "Picture", &button->GetGameObject(), {170, 130}, {0, -12});
    DrawChest(chest);
    Theme::Text(button->GetGameObject(), "OpenLabel", "Open", ThemeText::Caption, ThemeSurface::Panel,
                {kCell - 30, 44}, {0, 92});
    item->chestButton = Ref<engine::Button>(button);
    engine::Label* value = nullptr;
    // Rewards are children of the cell, not of the chest button, so hiding the button leaves them
    // visible. This call also fills the value pointer, so it must run before the coin label is
    // wired below.
    item->coin = Ref<GameObject>(BuildReward(*cell, "Coin" + n, ThemeIcon::Coin, "0", &value));
    item->coinValue = Ref<engine::Label>(value);
    item->giftIcon = Ref<GameObject>(BuildReward(*cell, "Gift" + n, ThemeIcon::Heart, "Gift", nullptr));
    return item;
}

}  // namespace

void BuildPopupChestRoom(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupChestRoom>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1280}, {0, 0}, "Chest Room")->GetGameObject();
    Theme::Text(window, "Hint", "Each key opens one chest", ThemeText::Body, ThemeSurface::Panel, {800, 70},
                {0, 445});
    GameObject* keys =
        engine::UiFactory::CreateObject(window.GetEngine(), "Keys", &window, {420, 80}, {0, 372});
    for (int i = 0; i < game::PopupChestRoom::KeysPerGet; ++i) panel->keys.emplace_back(BuildKey(*keys, i));
    panel->keyContainer = Ref<GameObject>(keys);
    for (int i = 0; i < game::PopupChestRoom::Cells; ++i)
        panel->chestItems.emplace_back(BuildCell(window, i));
    auto* getKey = Theme::Button(window, "BtnGetKey", ThemeButton::Ad, {460, 120}, {0, -530}, "Get 3 keys",
                                 ThemeIcon::Ad);
    // Starts hidden, so the panel has to activate it through its reference before more keys can be
    // offered.
    getKey->GetGameObject().SetActive(false);
    panel->getKeyButton = Ref<engine::Button>(getKey);
    panel->closeButton =
        Ref<engine::Button>(Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {405, 585}));
}

}  // namespace content
