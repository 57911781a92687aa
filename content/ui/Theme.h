// The look every panel takes: the palette, the text styles, the button kinds and the icons drawn
// as shapes. Panels build their text, buttons and icons through it, so their colours come from
// one place and their text stays readable on what it sits on.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace content {

// What a text is: its size and weight in the layout.
enum class ThemeText { Title, Body, Number, Caption };
// What a text is drawn on; the ink is chosen to read on it.
enum class ThemeSurface { Panel, Header, Dark };
enum class ThemeButton { Primary, Secondary, Ad, Close };
enum class ThemeIcon { Coin, Gem, Close, Ad, Lock, Heart, Star };

class Theme {
public:
    struct Palette {
        glm::vec4 dim{0.04f, 0.05f, 0.10f, 0.70f};    // over the game behind a popup
        glm::vec4 panel{1.00f, 0.965f, 0.88f, 1.0f};  // cream card
        glm::vec4 panelShade{0.80f, 0.62f, 0.42f, 1.0f};
        glm::vec4 header{0.72f, 0.25f, 0.09f, 1.0f};  // the card's title band
        glm::vec4 inset{0.96f, 0.89f, 0.72f, 1.0f};   // wells inside a card (amounts, lists)
        glm::vec4 dark{0.10f, 0.12f, 0.20f, 1.0f};    // full-screen backdrops
        glm::vec4 ink{0.17f, 0.13f, 0.25f, 1.0f};     // text on light surfaces
        glm::vec4 inkOnDark{1.0f, 1.0f, 1.0f, 1.0f};  // text on dark surfaces
        glm::vec4 primary{0.12f, 0.50f, 0.25f, 1.0f};
        glm::vec4 secondary{0.86f, 0.89f, 0.94f, 1.0f};
        glm::vec4 ad{0.42f, 0.25f, 0.78f, 1.0f};
        glm::vec4 close{0.80f, 0.20f, 0.20f, 1.0f};
        glm::vec4 accent{0.95f, 0.55f, 0.15f, 1.0f};  // badges, progress fills
        glm::vec4 track{0.25f, 0.27f, 0.35f, 1.0f};   // empty part of a bar
        glm::vec4 coin{1.00f, 0.78f, 0.22f, 1.0f};
        glm::vec4 coinShade{0.85f, 0.55f, 0.08f, 1.0f};
        glm::vec4 gem{0.30f, 0.82f, 1.00f, 1.0f};
        glm::vec4 gemShade{0.12f, 0.50f, 0.85f, 1.0f};
        glm::vec4 heart{0.94f, 0.25f, 0.35f, 1.0f};
        glm::vec4 star{1.00f, 0.82f, 0.20f, 1.0f};
        glm::vec4 lock{0.55f, 0.59f, 0.67f, 1.0f};
        glm::vec4 lockShade{0.30f, 0.33f, 0.40f, 1.0f};
        glm::vec4 glow{1.00f, 0.88f, 0.45f, 0.55f};  // the turning light behind rewards
    };
    struct TextLook {
        float fontSize = 40;
        glm::vec4 color{1};
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    };

    static const Palette& Colors();
    static TextLook Look(ThemeText style, ThemeSurface on);
    // The ink of a button kind's label and icon strokes.
    static glm::vec4 ButtonInk(ThemeButton kind);
    static glm::vec4 ButtonFill(ThemeButton kind);

    // A label in the style, centred in its rectangle.
    static engine::Label* Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                               ThemeText style, ThemeSurface on, glm::vec2 size, glm::vec2 position = {});
    static void Apply(engine::Label& label, ThemeText style, ThemeSurface on);

    // A card: a shade under a rounded body, and a title band across its top when title is given
    // (the title label is named "Title").
    static engine::Image* Card(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                               glm::vec2 position = {}, const std::string& title = {});
    // A full-screen image that dims what is behind a popup; it takes no presses.
    static engine::Image* Dim(engine::GameObject& parent, const std::string& name = "Dim");
    // A button of the kind with a label ("Text"), an icon ("Icon"), or both (the icon before the
    // label). Close buttons are round and show the close icon when given neither.
    static engine::Button* Button(engine::GameObject& parent, const std::string& name, ThemeButton kind,
                                  glm::vec2 size, glm::vec2 position, const std::string& label = {},
                                  std::optional<ThemeIcon> icon = {});
    // An icon drawn from shapes in a square of side size; its parts take no presses.
    static engine::GameObject* Icon(engine::GameObject& parent, const std::string& name, ThemeIcon icon,
                                    float size, glm::vec2 position = {});
    // The label ("Text") of a button built here, or none.
    static engine::Label* ButtonLabel(engine::Button& button);
    // A dark plate under text drawn over the moving scene; it takes no presses.
    static engine::Image* Plate(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                glm::vec2 position = {});
    // A label in the style on a plate that is its own object, so hiding one hides both; it starts
    // hidden.
    static engine::Label* PlatedLabel(engine::GameObject& parent, const std::string& name, ThemeText style,
                                      glm::vec2 size, glm::vec2 position = {});
    // A bar that only shows progress: a pill filled in `fill` over the track (or over nothing),
    // with no knob and taking no presses.
    static engine::Slider* Bar(engine::GameObject& parent, const std::string& name, glm::vec4 fill,
                               glm::vec2 size, glm::vec2 position = {}, bool track = true);
    // An empty object of no size that holds a part of a panel at position.
    static engine::GameObject& Group(engine::GameObject& parent, const std::string& name,
                                     glm::vec2 position = {});
    // An image drawn as the shape, turned by degrees (counter-clockwise); it takes no presses.
    static engine::Image* Shape(engine::GameObject& parent, const std::string& name,
                                engine::SpriteShape shape, glm::vec4 color, glm::vec2 size,
                                glm::vec2 position = {}, float degrees = 0);
};

}  // namespace content
