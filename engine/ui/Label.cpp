#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

Label::Layout Label::LayOutIn(float width, const Rect* place) const {
    const FontMetrics& fm = FontMetrics::Of(GetEngine());
    RichText rt = RichText::Parse(text, fontSize, color, richText);
    Layout out;
    out.links = rt.links;

    // Break into lines: hard breaks, and word wrap at the last space that fits.
    struct Line {
        size_t begin, end;  // glyph range, end exclusive, trailing break removed
    };
    std::vector<Line> lines;
    std::vector<float> advance(rt.glyphs.size());
    for (size_t i = 0; i < rt.glyphs.size(); ++i)
        advance[i] =
            rt.glyphs[i].codepoint == U'\n' ? 0 : fm.Advance(rt.glyphs[i].codepoint, rt.glyphs[i].size);
    bool wrap = wordWrap && std::isfinite(width);
    size_t start = 0;
    float x = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < rt.glyphs.size(); ++i) {
        char32_t c = rt.glyphs[i].codepoint;
        if (c == U'\n') {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (wrap && c != U' ' && x + advance[i] > width + 1e-3f && i > start) {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({start, lastSpace});
                start = lastSpace + 1;
            } else {
                lines.push_back({start, i});
                start = i;
            }
            x = 0;
            for (size_t k = start; k < i; ++k) x += advance[k];
            lastSpace = SIZE_MAX;
        }
        if (c == U' ') lastSpace = i;
        x += advance[i];
    }
    lines.push_back({start, rt.glyphs.size()});

    std::vector<float> lineWidth(lines.size()), lineHeight(lines.size());
    float blockHeight = 0, blockWidth = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        float w = 0, size = 0;
        for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
            w += advance[i];
            size = std::max(size, rt.glyphs[i].size);
        }
        // Trailing spaces take no room at the end of a line.
        for (size_t i = lines[l].end; i > lines[l].begin && rt.glyphs[i - 1].codepoint == U' '; --i)
            w -= advance[i - 1];
        if (size <= 0) size = fontSize;
        lineWidth[l] = w;
        lineHeight[l] = fm.LineHeight(size);
        blockWidth = std::max(blockWidth, w);
        blockHeight += lineHeight[l];
    }
    out.size = {blockWidth, rt.glyphs.empty() ? 0.0f : blockHeight};
    out.lines = rt.glyphs.empty() ? 0 : static_cast<int>(lines.size());
    if (!place) return out;

    float fx = AnchorFractionX(alignment), fy = AnchorFractionY(alignment);
    float top = place->y + place->height - (place->height - blockHeight) * (1.0f - fy);
    float y = top;
    for (size_t l = 0; l < lines.size(); ++l) {
        float lx = place->x + (place->width - lineWidth[l]) * fx;
        y -= lineHeight[l];
        for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
            PlacedGlyph pg;
            pg.glyph = rt.glyphs[i];
            pg.box = Rect{lx, y, advance[i], lineHeight[l]};
            pg.line = static_cast<int>(l);
            out.glyphs.push_back(pg);
            lx += advance[i];
        }
    }
    return out;
}

Label::LayoutKey Label::KeyFor(const Rect& rect, float width) const {
    return LayoutKey{
        text, fontSize, color, alignment, richText, wordWrap, rect, width, &FontMetrics::Of(GetEngine())};
}

bool Label::Matches(const std::optional<LayoutKey>& key, const Rect& rect, float width) const {
    return key && key->text == text && key->fontSize == fontSize && key->color == color &&
           key->alignment == alignment && key->richText == richText && key->wordWrap == wordWrap &&
           key->rect == rect && key->width == width && key->metrics == &FontMetrics::Of(GetEngine());
}

const Label::Layout& Label::LayOut() const {
    const Rect r = GetRectTransform().GetRect();
    if (!Matches(_laidOutFor, r, r.width)) {
        _layout = LayOutIn(r.width, &r);
        _laidOutFor = KeyFor(r, r.width);
    }
    return _layout;
}

glm::vec2 Label::GetPreferredValues(float maxWidth, float /*maxHeight*/) const {
    if (!Matches(_measuredFor, Rect{}, maxWidth)) {
        _preferred = LayOutIn(maxWidth, nullptr).size;
        _measuredFor = KeyFor(Rect{}, maxWidth);
    }
    return _preferred;
}

std::string Label::PlainText() const {
    return RichText::Parse(text, fontSize, color, richText).PlainText();
}

int Label::FindLinkAt(glm::vec2 local) const {
    for (auto& g : LayOut().glyphs)
        if (g.glyph.link >= 0 && g.box.Contains(local)) return g.glyph.link;
    return -1;
}

int Label::FindIntersectingLink(glm::vec2 position, Camera* camera) const {
    auto local = UiRaycast::ToLocal(GetRectTransform(), position, camera);
    return local ? FindLinkAt(*local) : -1;
}

std::string Label::LinkId(int index) const {
    RichText rt = RichText::Parse(text, fontSize, color, richText);
    if (index < 0 || index >= static_cast<int>(rt.links.size())) return {};
    return rt.links[static_cast<size_t>(index)];
}

}  // namespace engine
