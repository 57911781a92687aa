// A text on a canvas: size, colour, alignment, word wrap and rich text with link tags.
#pragma once

#include <glm/vec2.hpp>
#include <limits>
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

    // Lays the text out in the label's rectangle.
    Layout LayOut() const;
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
    Layout LayOutIn(float width, const Rect* place) const;
};

}  // namespace engine
