/*
 * Builds the duel screen: two mirrored fighter corners, the announcement and countdown, the power
 * bar and a tap area over everything. A helper builds each corner and returns its widgets in a
 * small struct, and the builder stores them in the panel's references at the end. Bars start full
 * and the power bar starts empty. The tap area has to stay the last child of the root, or later
 * widgets would lie over it.
 */
#include "content/ui/ScreenFightTouramentMainTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/duel/ScreenFightTouramentMain.h"

namespace content {

namespace {

// The height from which both corners are laid out; changing it moves the avatars, names, bars,
// damage labels and the versus disc together.
constexpr float kTopY = 800;
constexpr int kAvatarTiers = 10;

// Carries one corner's widgets from BuildSide to the builder. The pointers are borrowed from the
// scene, and the struct is dropped once they are stored in the panel.
struct Side {
    engine::Image* avatar;
    engine::Label* name;
    engine::Label* health;
    engine::Label* taken;
    engine::Slider* bar;
};

// A label whose dark plate is its own object, so it reads over the arena and hides with it.
engine::Label* PlatedText(engine::GameObject& parent, const std::string& name, const std::string& text,
                          ThemeText style, glm::vec2 size, glm::vec2 at, engine::SpriteShape shape) {
    engine::Image* plate = Theme::Shape(parent, name, shape, Theme::Colors().dark, size, at);
    // Plate and text share one object, so a reference to the label is enough to hide both.
    auto* label = plate->GetGameObject().AddComponent<engine::Label>();
    Theme::Apply(*label, style, ThemeSurface::Dark);
    label->text = text;
    // Keeps the label from catching taps meant for what lies beneath it.
    label->raycastTarget = false;
    return label;
}

// Makes a slider that serves as a display: it takes no input, has no visible handle and starts at
// 1. The theme colours the track and the caller picks the fill.
engine::Slider* HealthBar(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec4 fill) {
    engine::Slider* s = engine::UiFactory::CreateSlider(parent.GetEngine(), name, &parent, {400, 44}, at);
    s->interactable = false;
    // Sets the starting value without telling listeners, so building the screen does not look like
    // a change of health.
    s->SetValueWithoutNotify(1);
    if (auto* bg = s->GetGameObject().GetComponent<engine::Image>()) bg->color = Theme::Colors().track;
    // Fill and handle are reached through references that may be empty, so each is checked before
    // use.
    if (auto* f = s->fillRect.Get())
        if (auto* img = f->GetGameObject().GetComponent<engine::Image>()) img->color = fill;
    if (auto* handle = s->handleRect.Get()) handle->GetGameObject().SetActive(false);
    return s;
}

// One fighter's corner: x is -1 for the avatar (left), 1 for the opponent (right).
Side BuildSide(engine::GameObject& go, const std::string& who, float x, glm::vec4 color, glm::vec4 fill) {
    // The sign of x mirrors the corner: the player's centre is 270 * -1 = -270 and the enemy's is
    // 270.
    const float cx = 270 * x;
    Theme::Shape(go, who + "Plate", engine::SpriteShape::RoundedRect, Theme::Colors().dark, {500, 300},
                 {cx, kTopY - 40});
    Side s{};
    // Offsets are multiplied by x too, so the avatars go outwards to -430 and 430 while the names
    // below move inwards to -210 and 210.
    s.avatar = Theme::Shape(go, who + "Avatar", engine::SpriteShape::Circle, color, {120, 120},
                            {cx + 160 * x, kTopY});
    s.name = Theme::Text(go, who + "Name", "", ThemeText::Body, ThemeSurface::Dark, {300, 70},
                         {cx - 60 * x, kTopY + 20});
    s.bar = HealthBar(go, who + "HealthSlider", {cx, kTopY - 90}, fill);
    // Same centre as the bar and created after it, so the figure is drawn over the fill.
    s.health = Theme::Text(go, who + "Health", "", ThemeText::Caption, ThemeSurface::Dark, {380, 50},
                           {cx, kTopY - 90});
    // The plate above ends at 760 - 150 = 610 and this pill's top is at 560 + 45 = 605, so it
    // hangs just under its corner.
    s.taken = PlatedText(go, who + "TakeDmg", "0", ThemeText::Number, {240, 90}, {cx, kTopY - 240},
                         engine::SpriteShape::Pill);
    return s;
}

}  // namespace

void BuildScreenFightTouramentMain(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::ScreenFightTouramentMain>(go);
    const auto& c = Theme::Colors();
    Side player = BuildSide(go, "Player", -1, c.primary, {0.25f, 0.85f, 0.35f, 1});
    Side enemy = BuildSide(go, "Enemy", 1, c.close, {0.95f, 0.3f, 0.25f, 1});
    // The corner plates leave a gap of 40 in the middle, so the 110 wide disc overlaps each by 35.
    // It is built after them to lie on top.
    PlatedText(go, "Versus", "VS", ThemeText::Title, {110, 110}, {0, kTopY - 40},
               engine::SpriteShape::Circle);
    engine::Image* battle =
        Theme::Shape(go, "BattleText", engine::SpriteShape::Pill, c.header, {700, 160}, {0, 480});
    Theme::Text(battle->GetGameObject(), "Text", "BATTLE!", ThemeText::Title, ThemeSurface::Header,
                {680, 140});
    auto* count = PlatedText(go, "CountDownFight", "3", ThemeText::Title, {300, 300}, {0, 250},
                             engine::SpriteShape::Circle);
    // Set after PlatedText has applied the title style, since applying a style later could replace
    // this size.
    count->fontSize = 150;
    Theme::Shape(go, "PowerBarTrack", engine::SpriteShape::Pill, c.track, {820, 70}, {0, -760});
    // Slightly smaller than its track, which leaves a rim of 10 at the ends and 8 above and below.
    auto* power = Theme::Shape(go, "PowerBar", engine::SpriteShape::Pill, c.accent, {800, 54}, {0, -760});
    // Filled mode lets the amount alone grow the bar from left or right, with no change to its
    // size; zero below makes it start empty.
    power->type = engine::Image::Type::Filled;
    power->fillMethod = engine::Image::FillMethod::Horizontal;
    power->SetFillAmount(0);
    // Last, so it lies over everything: a tap anywhere attacks. Its label is the hint above the bar.
    auto* tap = engine::UiFactory::CreateButton(go.GetEngine(), "TapArea", &go, {1080, 1920}, {0, 0});
    // Replaces the fixed size given at creation, so the tap area follows its parent on any screen
    // shape.
    engine::RectTransform::Of(tap->GetGameObject()).Stretch();
    // Makes the button invisible by clearing its colour, while the image itself stays in place as
    // the surface to tap.
    if (auto* img = tap->GetGameObject().GetComponent<engine::Image>()) img->color = {0, 0, 0, 0};
    PlatedText(tap->GetGameObject(), "PowerHint", "TAP ANYWHERE TO HIT, FAST TO HIT HARDER",
               ThemeText::Caption, {820, 60}, {0, -690}, engine::SpriteShape::Pill);
    // Adds one sprite name for each avatar tier. All are the same circle, so the tier makes no
    // visible difference with this list, yet an index from 0 to 9 finds an entry.
    for (int t = 0; t < kAvatarTiers; ++t)
        panel->playerSprite.push_back(engine::SpriteShapes::Name(engine::SpriteShape::Circle));
    panel->tap = engine::Ref<engine::Button>(tap);
    panel->playerHealth = engine::Ref<engine::Label>(player.health);
    panel->enemyHealth = engine::Ref<engine::Label>(enemy.health);
    panel->playerTakeDmg = engine::Ref<engine::Label>(player.taken);
    panel->enemyTakeDmg = engine::Ref<engine::Label>(enemy.taken);
    panel->playerHealthSlider = engine::Ref<engine::Slider>(player.bar);
    panel->enemyHealthSlider = engine::Ref<engine::Slider>(enemy.bar);
    panel->countDownFight = engine::Ref<engine::Label>(count);
    // Takes the banner's object and not its label, so that plate and text are shown and hidden
    // together.
    panel->battleText = engine::Ref<engine::GameObject>(&battle->GetGameObject());
    panel->playerAvatar = engine::Ref<engine::Image>(player.avatar);
    panel->enemyAvatar = engine::Ref<engine::Image>(enemy.avatar);
    panel->playerName = engine::Ref<engine::Label>(player.name);
    panel->enemyName = engine::Ref<engine::Label>(enemy.name);
    panel->powerBar = engine::Ref<engine::Image>(power);
}

}  // namespace content
