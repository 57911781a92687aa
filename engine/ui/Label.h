// A text on a canvas: size, colour, alignment, word wrap and rich text with link tags.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Camera;

class Label : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wordWrap = true;

    void SetText(std::string t) { text = std::move(t); }
    const std::string& GetText() const { return text; }

    struct PlacedGlyph {
        RichText::Glyph glyph;
        Rect box;  // in the label's local space
        int line = 0;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        std::vector<std::string> links;
        glm::vec2 size{0.0f};  // of the laid-out block
        int lines = 0;
    };

    // The text laid out in the label's rectangle; laid out afresh only when the text, its look or
    // the rectangle changed since the last call.
    const Layout& LayOut() const;
    // The size the text needs when wrapped at maxWidth (no wrap when infinite or wrap is off).
    glm::vec2 GetPreferredValues(float maxWidth = std::numeric_limits<float>::infinity(),
                                 float maxHeight = std::numeric_limits<float>::infinity()) const;
    // The shown text without tags.
    std::string PlainText() const;

    // The index of the link under a local point, or -1.
    int FindLinkAt(glm::vec2 local) const;
    // The link under a point in canvas pixels (overlay) or screen pixels seen through a camera
    // (world space), or -1.
    int FindIntersectingLink(glm::vec2 position, Camera* camera) const;
    std::string LinkId(int index) const;

private:
    // Everything a layout depends on.
    struct LayoutKey {
        std::string text;
        float fontSize = 0;
        glm::vec4 color{0.0f};
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = false, wordWrap = false;
        Rect rect;
        float width = 0;
        const void* metrics = nullptr;
    };
    LayoutKey KeyFor(const Rect& rect, float width) const;
    // Whether key is what this label would lay out in rect at width now (compared in place: the
    // text is not copied for the comparison).
    bool Matches(const std::optional<LayoutKey>& key, const Rect& rect, float width) const;
    Layout LayOutIn(float width, const Rect* place) const;

    mutable std::optional<LayoutKey> _laidOutFor;
    mutable Layout _layout;
    mutable std::optional<LayoutKey> _measuredFor;
    mutable glm::vec2 _preferred{0.0f};
};

}  // namespace engine
