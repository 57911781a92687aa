/*
 * Assembles the matchmaking card and gives game::PopupFindOnlinePlayer both its scene references
 * and its search settings. The player stands on the left and the opponent on the right, mirrored
 * around x 0. The opponent's name starts as "?" and the player's as empty, to be filled through
 * the panel's labels. Sprites are passed by name, unlike the widgets, which go in as references.
 */
#include "content/ui/PopupFindOnlinePlayerTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/modes/duel/PopupFindOnlinePlayer.h"

namespace content {

namespace {
// Number of entries put into playerSprite; code that indexes that list must stay below 10.
constexpr int kAvatarTiers = 10;
constexpr int kSearchCycles = 1;
}  // namespace

void BuildPopupFindOnlinePlayer(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupFindOnlinePlayer>(go);
    Theme::Dim(go);
    const auto& c = Theme::Colors();
    engine::GameObject& window =
        Theme::Card(go, "Window", {940, 900}, {0, 0}, "Matchmaking")->GetGameObject();
    auto* me =
        Theme::Shape(window, "PlayerAvatar", engine::SpriteShape::Circle, c.primary, {220, 220}, {-260, 120});
    auto* them =
        Theme::Shape(window, "EnemyAvatar", engine::SpriteShape::Circle, c.close, {220, 220}, {260, 120});
    auto* myName =
        Theme::Text(window, "PlayerName", "", ThemeText::Body, ThemeSurface::Panel, {360, 70}, {-260, -40});
    auto* theirName =
        Theme::Text(window, "EnemyName", "?", ThemeText::Body, ThemeSurface::Panel, {360, 70}, {260, -40});
    Theme::Text(window, "Versus", "VS", ThemeText::Title, ThemeSurface::Panel, {160, 100}, {0, 120});
    auto* spin = Theme::Shape(window, "LoadIcon", engine::SpriteShape::Ring, c.accent, {120, 120}, {0, -180});
    // A bare ring looks the same at every angle, so this off-centre dot makes the turning visible.
    // It is a child of the ring and therefore travels round with it.
    Theme::Shape(spin->GetGameObject(), "Notch", engine::SpriteShape::Circle, c.header, {34, 34}, {0, 48});
    auto* searching = Theme::Text(window, "SearchingText", "SEARCHING", ThemeText::Title, ThemeSurface::Panel,
                                  {700, 90}, {0, -310});
    // Each tier gets the same circle name, so the entries differ only by index. The loop appends,
    // so it relies on the list being empty beforehand.
    for (int t = 0; t < kAvatarTiers; ++t)
        panel->playerSprite.push_back(engine::SpriteShapes::Name(engine::SpriteShape::Circle));
    panel->fingdingSprite = engine::SpriteShapes::Name(engine::SpriteShape::Ring);
    panel->numberLoopFind = kSearchCycles;
    panel->playerAvatar = engine::Ref<engine::Image>(me);
    panel->enemyAvatar = engine::Ref<engine::Image>(them);
    panel->playerName = engine::Ref<engine::Label>(myName);
    panel->enemyName = engine::Ref<engine::Label>(theirName);
    panel->loadIcon = engine::Ref<engine::Image>(spin);
    panel->searchingText = engine::Ref<engine::Label>(searching);
}

}  // namespace content
