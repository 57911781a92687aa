/*
 * Assembles themed parts into currency counters, flying icons and burst amounts, setting font
 * sizes after Theme has styled each text. The counter and the burst label are built at once under
 * a parent, while FlyingIcon returns a recipe that builds its object when it is run.
 */
#include "content/ui/CurrencyBurstTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace content {

engine::Label* CurrencyCounter(engine::GameObject& parent, const std::string& name, ThemeIcon icon,
                               glm::vec2 position, engine::GameObject*& iconOut) {
    engine::GameObject& plate = Theme::Plate(parent, name, {330, 104}, position)->GetGameObject();
    // iconOut is the caller's own pointer, overwritten here; the label comes back as the return
    // value.
    iconOut = Theme::Icon(plate, name + "Icon", icon, 92, {-125, 0});
    auto* text =
        Theme::Text(plate, name + "Text", "0", ThemeText::Body, ThemeSurface::Dark, {220, 90}, {40, 0});
    text->fontSize = 56;
    return text;
}

engine::Template FlyingIcon(const std::string& name, ThemeIcon icon, float size, bool labelled) {
    // Captured by value, because the function runs after FlyingIcon has returned and its
    // parameters are gone.
    return engine::Template{name, [icon, size, labelled](engine::GameObject& go) {
                                engine::RectTransform::Of(go).sizeDelta = {size, size};
                                Theme::Icon(go, "Icon", icon, size);
                                if (!labelled) return;
                                // Plate and amount share one offset that follows the icon's size:
                                // for 100 both sit at y -76.
                                Theme::Plate(go, "Plate", {150, 60}, {0, -size * 0.5f - 26});
                                auto* text =
                                    Theme::Text(go, "Text", "+0", ThemeText::Caption, ThemeSurface::Dark,
                                                {150, 56}, {0, -size * 0.5f - 26});
                                text->fontSize = 38;
                            }};
}

engine::Label* BurstLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position) {
    auto* label = Theme::PlatedLabel(parent, name, ThemeText::Body, {280, 80}, position);
    label->fontSize = 52;
    return label;
}

}  // namespace content
