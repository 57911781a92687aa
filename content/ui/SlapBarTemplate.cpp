/*
 * Draws a bar of coloured multiplier zones mirrored about its centre and sets bare markers at the
 * same coordinates for the game::SlapBar component. Zones, markers and the arrow's start come from
 * the same constants, so the drawn borders and the positions the component receives stay in step.
 */
#include "content/ui/SlapBarTemplate.h"

#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

namespace content {

namespace {
// Distances from the centre. They must stay in this descending order and above zero, or a zone
// gets no width or a negative one.
constexpr float kHalf = 380;     // the sweep's ends
constexpr float kBorder1 = 250;  // x2 | x3
constexpr float kBorder2 = 100;  // x3 | x5

// Carries a position and draws nothing.
engine::GameObject* Marker(engine::GameObject& bar, const std::string& name, float x) {
    return engine::UiFactory::CreateObject(bar.GetEngine(), name, &bar, {4, 4}, {x, 0});
}

void Piece(engine::GameObject& bar, const std::string& name, float width, float x, glm::vec4 color,
           const std::string& text) {
    Theme::Shape(bar, name, engine::SpriteShape::RoundedRect, color, {width, 90}, {x, 0});
    Theme::Text(bar, name + "Text", text, ThemeText::Body, ThemeSurface::Dark, {width, 90}, {x, 0});
}

// The zone from |x| = from to |x| = to, on both sides of the centre (one piece when it starts there).
void Zone(engine::GameObject& bar, const std::string& name, float from, float to, glm::vec4 color,
          const std::string& text) {
    // The exact comparison holds because the centre zone passes a literal 0; 0 to 100 becomes one
    // piece 200 wide with its text shown once.
    if (from == 0) {
        Piece(bar, name, 2 * to, 0, color, text);
        return;
    }
    // For 250 to 380, mid is 315 and the width 130, so the pieces cover -380 to -250 and 250 to
    // 380.
    const float mid = (from + to) / 2;
    Piece(bar, name + "Left", to - from, -mid, color, text);
    Piece(bar, name + "Right", to - from, mid, color, text);
}
}  // namespace

game::SlapBar* BuildSlapBar(engine::GameObject& parent, glm::vec2 position) {
    engine::Engine& e = parent.GetEngine();
    engine::GameObject* bar =
        engine::UiFactory::CreateObject(e, "SlapBar", &parent, {2 * kHalf, 90}, position);
    Zone(*bar, "ZoneX2", kBorder1, kHalf, {0.2f, 0.45f, 0.85f, 1}, "x2");
    Zone(*bar, "ZoneX3", kBorder2, kBorder1, {0.55f, 0.3f, 0.8f, 1}, "x3");
    Zone(*bar, "ZoneX5", 0, kBorder2, {0.7f, 0.2f, 0.08f, 1}, "x5");
    // Starts at the left end. The pointer and the amount are its children, so moving the arrow
    // carries both.
    engine::GameObject* arrow = engine::UiFactory::CreateObject(e, "Arrow", bar, {60, 150}, {-kHalf, 0});
    Theme::Shape(*arrow, "Pointer", engine::SpriteShape::Diamond, Theme::Colors().star, {50, 70}, {0, -70});
    auto* amount =
        Theme::Text(*arrow, "DameText", "0", ThemeText::Number, ThemeSurface::Panel, {260, 70}, {0, -140});
    auto* slap = bar->AddComponent<game::SlapBar>();
    slap->arrow = engine::Ref<engine::GameObject>(arrow);
    slap->dameText = engine::Ref<engine::Label>(amount);
    slap->arrowMinPos = engine::Ref<engine::GameObject>(Marker(*bar, "ArrowMin", -kHalf));
    slap->arrowMaxPos = engine::Ref<engine::GameObject>(Marker(*bar, "ArrowMax", kHalf));
    // Only the right-hand borders get markers; the left ones are their mirror image.
    slap->pos1 = engine::Ref<engine::GameObject>(Marker(*bar, "Pos1", kBorder1));
    slap->pos2 = engine::Ref<engine::GameObject>(Marker(*bar, "Pos2", kBorder2));
    return slap;
}

}  // namespace content
