/*
 * Turns style choices into configured widgets: each helper creates an object through UiFactory,
 * then sets its colours, sprite and press handling from one shared palette. The larger helpers are
 * built from the smaller ones, with Card and Button using Shape, Text and Icon, so a change to a
 * small helper reaches them too. Widgets are returned after styling, and callers may then override
 * single properties. Positions and sizes are worked out from the parent's centre.
 */
#include "content/ui/Theme.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using engine::SpriteShape;
using engine::UiFactory;

// Header bands are this tall on a card.
constexpr float kHeaderHeight = 150.0f;

// Draws an icon from shapes described in units of its side: s scales both size and offset. A coin
// with s = 130 gets a rim of 130 and a face of 104. Parts are added from back to front, so their
// order matters.
void IconParts(engine::GameObject& go, ThemeIcon icon, float s) {
    const Theme::Palette& p = Theme::Colors();
    auto part = [&](const char* name, SpriteShape shape, glm::vec4 color, glm::vec2 size, glm::vec2 at = {},
                    float degrees = 0) { Theme::Shape(go, name, shape, color, size * s, at * s, degrees); };
    switch (icon) {
        case ThemeIcon::Coin:
            part("Rim", SpriteShape::Circle, p.coinShade, {1, 1});
            part("Face", SpriteShape::Circle, p.coin, {0.8f, 0.8f});
            part("Mark", SpriteShape::Pill, p.coinShade, {0.16f, 0.44f});
            break;
        case ThemeIcon::Gem:
            part("Stone", SpriteShape::Gem, p.gemShade, {1, 0.9f});
            part("Facet", SpriteShape::Gem, p.gem, {0.62f, 0.56f}, {0, 0.1f});
            break;
        case ThemeIcon::Close:
            part("Stroke1", SpriteShape::Bar, p.inkOnDark, {0.8f, 0.8f}, {}, 45);
            part("Stroke2", SpriteShape::Bar, p.inkOnDark, {0.8f, 0.8f}, {}, -45);
            break;
        case ThemeIcon::Ad:
            part("Screen", SpriteShape::RoundedRect, p.inkOnDark, {1, 0.72f});
            part("Play", SpriteShape::Triangle, p.ad, {0.3f, 0.36f}, {0.04f, 0});
            break;
        case ThemeIcon::Lock:
            // The ring reaches down to -0.16 and the body up to 0.08; the body, added later,
            // covers the ring's lower part and leaves an arch.
            part("Shackle", SpriteShape::Ring, p.lockShade, {0.58f, 0.66f}, {0, 0.17f});
            part("Body", SpriteShape::RoundedRect, p.lock, {0.84f, 0.56f}, {0, -0.2f});
            part("Keyhole", SpriteShape::Circle, p.lockShade, {0.14f, 0.14f}, {0, -0.18f});
            break;
        case ThemeIcon::Heart:
            part("Heart", SpriteShape::Heart, p.heart, {1, 0.9f});
            break;
        case ThemeIcon::Star:
            part("Star", SpriteShape::Star, p.coinShade, {1, 1});
            part("Shine", SpriteShape::Star, p.star, {0.7f, 0.7f}, {0, -0.03f});
            break;
    }
}

}  // namespace

// Built on the first call and kept for the rest of the program, so references to it can be held.
// It is const; a caller that needs another alpha changes a copy.
const Theme::Palette& Theme::Colors() {
    static const Palette palette;
    return palette;
}

// Size depends only on the style and ink only on the surface. Header and Dark share the light ink;
// alignment keeps the TextLook default, centred.
Theme::TextLook Theme::Look(ThemeText style, ThemeSurface on) {
    const Palette& p = Colors();
    TextLook look;
    look.color = on == ThemeSurface::Panel ? p.ink : p.inkOnDark;
    switch (style) {
        case ThemeText::Title:
            look.fontSize = 72;
            break;
        case ThemeText::Body:
            look.fontSize = 44;
            break;
        case ThemeText::Number:
            look.fontSize = 110;
            break;
        case ThemeText::Caption:
            look.fontSize = 34;
            break;
    }
    return look;
}

glm::vec4 Theme::ButtonFill(ThemeButton kind) {
    const Palette& p = Colors();
    switch (kind) {
        case ThemeButton::Primary:
            return p.primary;
        case ThemeButton::Secondary:
            return p.secondary;
        case ThemeButton::Ad:
            return p.ad;
        case ThemeButton::Close:
            return p.close;
    }
    // Reached only by a value outside the enum; it gives such a value a defined colour.
    return p.primary;
}

// Secondary is the one pale fill, so it alone takes the dark ink.
glm::vec4 Theme::ButtonInk(ThemeButton kind) {
    return kind == ThemeButton::Secondary ? Colors().ink : Colors().inkOnDark;
}

// Overwrites size, colour and alignment together, so any custom value must be set after this call.
void Theme::Apply(engine::Label& label, ThemeText style, ThemeSurface on) {
    TextLook look = Look(style, on);
    label.fontSize = look.fontSize;
    label.color = look.color;
    label.alignment = look.alignment;
}

engine::Label* Theme::Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                           ThemeText style, ThemeSurface on, glm::vec2 size, glm::vec2 position) {
    auto* label = UiFactory::CreateLabel(parent.GetEngine(), name, &parent, text, size, position);
    Apply(*label, style, on);
    label->raycastTarget = false;  // text never takes a press from the control under it
    return label;
}

engine::Image* Theme::Shape(engine::GameObject& parent, const std::string& name, SpriteShape shape,
                            glm::vec4 color, glm::vec2 size, glm::vec2 position, float degrees) {
    auto* image = UiFactory::CreateImage(parent.GetEngine(), name, &parent, size, position);
    image->sprite = engine::SpriteShapes::Name(shape);
    image->color = color;
    image->raycastTarget = false;
    // The angle is converted to radians and applied about z, the axis facing the screen. At zero
    // the object keeps the rotation it was created with.
    if (degrees != 0) image->GetTransform().localRotation = glm::quat(glm::vec3(0, 0, glm::radians(degrees)));
    return image;
}

// Returns nullptr when the button has no "Text" child, as with an icon-only button, so callers
// must check.
engine::Label* Theme::ButtonLabel(engine::Button& button) {
    engine::GameObject* text = button.GetTransform().Find("Text");
    return text ? text->GetComponent<engine::Label>() : nullptr;
}

engine::Image* Theme::Plate(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                            glm::vec2 position) {
    glm::vec4 color = Colors().dark;
    color.a = 0.85f;
    return Shape(parent, name, SpriteShape::Pill, color, size, position);
}

engine::Label* Theme::PlatedLabel(engine::GameObject& parent, const std::string& name, ThemeText style,
                                  glm::vec2 size, glm::vec2 position) {
    // The label is added to the plate's own object, so the returned label's GetGameObject() is the
    // plate. No text is set here: the caller supplies it and activates the object to show both.
    engine::GameObject& plate = Plate(parent, name, size, position)->GetGameObject();
    auto* label = plate.AddComponent<engine::Label>();
    Apply(*label, style, ThemeSurface::Dark);
    label->raycastTarget = false;
    plate.SetActive(false);
    return label;
}

// Restyles a standard slider by reaching into the children the factory makes. The fill and handle
// are looked up by path, and a part that is not found is skipped.
engine::Slider* Theme::Bar(engine::GameObject& parent, const std::string& name, glm::vec4 fill,
                           glm::vec2 size, glm::vec2 position, bool track) {
    auto* bar = UiFactory::CreateSlider(parent.GetEngine(), name, &parent, size, position);
    bar->interactable = false;
    const std::string pill = engine::SpriteShapes::Name(SpriteShape::Pill);
    auto* back = bar->GetGameObject().GetComponent<engine::Image>();
    back->sprite = pill;
    // Without a track the background image stays but is fully transparent, so only the fill shows.
    back->color = track ? Colors().track : glm::vec4(0);
    back->raycastTarget = false;
    if (auto* f = bar->GetTransform().Find("Fill Area/Fill")) {
        auto* img = f->GetComponent<engine::Image>();
        img->color = fill;
        img->sprite = pill;
        img->raycastTarget = false;
    }
    // Disables just the handle's image; its object stays in the hierarchy.
    if (auto* handle = bar->GetTransform().Find("Handle Slide Area/Handle"))
        handle->GetComponent<engine::Image>()->SetEnabled(false);
    return bar;
}

engine::GameObject& Theme::Group(engine::GameObject& parent, const std::string& name, glm::vec2 position) {
    return *UiFactory::CreateObject(parent.GetEngine(), name, &parent, {0, 0}, position);
}

engine::Image* Theme::Dim(engine::GameObject& parent, const std::string& name) {
    auto* dim = UiFactory::CreateImage(parent.GetEngine(), name, &parent);
    // Fills the parent whatever its size, which is why no size or position is passed above.
    engine::RectTransform::Of(dim->GetGameObject()).Stretch();
    dim->color = Colors().dim;
    dim->raycastTarget = false;
    return dim;
}

// The shade is a sibling created before the card, 14 units lower, so it shows as a lower edge.
// Moving or hiding the returned card therefore leaves the shade where it was. The header and title
// are children of the card and follow it.
engine::Image* Theme::Card(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                           glm::vec2 position, const std::string& title) {
    const Palette& p = Colors();
    Shape(parent, name + "Shade", SpriteShape::RoundedRect, p.panelShade, size, position + glm::vec2(0, -14));
    auto* card = UiFactory::CreateImage(parent.GetEngine(), name, &parent, size, position);
    card->sprite = engine::SpriteShapes::Name(SpriteShape::RoundedRect);
    card->color = p.panel;
    if (!title.empty()) {
        engine::GameObject& go = card->GetGameObject();
        // Leaves 24 units above the band: for a height of 640 the centre is 320 - 75 - 24 = 221,
        // and the band spans 146 to 296.
        float top = size.y * 0.5f - kHeaderHeight * 0.5f - 24;
        Shape(go, "Header", SpriteShape::Pill, p.header, {size.x - 48, kHeaderHeight}, {0, top});
        // Leaves 100 units free at each side; on a card 860 wide the title ends at x 330, where a
        // 110-wide close button centred at 385 begins.
        Text(go, "Title", title, ThemeText::Title, ThemeSurface::Header, {size.x - 200, kHeaderHeight},
             {0, top});
    }
    return card;
}

engine::GameObject* Theme::Icon(engine::GameObject& parent, const std::string& name, ThemeIcon icon,
                                float size, glm::vec2 position) {
    engine::GameObject* go =
        UiFactory::CreateObject(parent.GetEngine(), name, &parent, {size, size}, position);
    IconParts(*go, icon, size);
    return go;
}

// Styles the background, settles which icon applies, places it, then gives the label the width
// that is left. The child names "Icon" and "Text" matter: ButtonLabel finds the label by the
// latter.
engine::Button* Theme::Button(engine::GameObject& parent, const std::string& name, ThemeButton kind,
                              glm::vec2 size, glm::vec2 position, const std::string& label,
                              std::optional<ThemeIcon> icon) {
    engine::Engine& e = parent.GetEngine();
    auto* button = UiFactory::CreateButton(e, name, &parent, size, position);
    auto* background = button->GetGameObject().GetComponent<engine::Image>();
    bool round = kind == ThemeButton::Close;
    background->sprite = engine::SpriteShapes::Name(round ? SpriteShape::Circle : SpriteShape::Pill);
    background->color = ButtonFill(kind);
    // Runs before the layout below, so the default icon is sized and centred like a requested one.
    // An explicit label or icon suppresses it.
    if (round && label.empty() && !icon) icon = ThemeIcon::Close;

    engine::GameObject& go = button->GetGameObject();
    // Takes 62% of the shorter side, so the icon fits both wide and square buttons.
    float iconSize = std::min(size.y * 0.62f, size.x * 0.62f);
    float labelLeft = -size.x * 0.5f;
    if (icon) {
        // Alone it sits in the middle; beside a label it leads it.
        float x = label.empty() ? 0.0f : -size.x * 0.5f + size.y * 0.5f + 10;
        Icon(go, "Icon", *icon, iconSize, {x, 0});
        // The label's area now begins at the icon's right edge. For 320 by 130 the icon is 80.6
        // wide at x -85, so labelLeft is -44.7.
        if (!label.empty()) labelLeft = x + iconSize * 0.5f;
    }
    if (!label.empty()) {
        float right = size.x * 0.5f;
        // The 16 units taken off leave 8 at each end. With labelLeft -44.7 and right 160, the
        // label is 188.7 wide and centred at 57.65.
        auto* text = Text(go, "Text", label, ThemeText::Body, ThemeSurface::Dark,
                          {right - labelLeft - 16, size.y}, {(labelLeft + right) * 0.5f, 0});
        // Replaces the Body size of 44 with one that follows the height: 130 gives 58.5, capped to
        // 56, while 100 gives 45.
        text->fontSize = std::min(56.0f, size.y * 0.45f);
        // Text chose light ink for a dark surface; this corrects it for the pale Secondary fill.
        text->color = ButtonInk(kind);
    }
    return button;
}

}  // namespace content
