#include "app/window/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace app {
namespace {

// Where flat fills sample the sprite: opaque white.
const glm::vec2 kFlatUv = UnlitProgram::SolidUv();

// The outline of the polygon in order, without repeated points, when it is convex; empty
// otherwise. A fan may start at its centre (its outline is then the rest of it) or at a corner.
std::vector<glm::vec2> ConvexRing(const std::vector<glm::vec2>& fan, size_t from) {
    std::vector<glm::vec2> ring;
    for (size_t i = from; i < fan.size(); ++i)
        if (ring.empty() || glm::distance(ring.back(), fan[i]) > 1e-3f) ring.push_back(fan[i]);
    while (ring.size() > 1 && glm::distance(ring.back(), ring.front()) <= 1e-3f) ring.pop_back();
    if (ring.size() < 3) return {};
    float sign = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        glm::vec2 a = ring[(i + 1) % ring.size()] - ring[i], b = ring[(i + 2) % ring.size()] - ring[i];
        float turn = a.x * b.y - a.y * b.x;
        if (std::abs(turn) <= 1e-4f * glm::length(a) * glm::length(b)) continue;  // straight on
        if (sign * turn < 0) return {};
        sign = turn;
    }
    return ring;
}

}  // namespace

void Painter2D::Init(FontCache* fonts, UnlitProgram* unlit) {
    _fonts = fonts;
    _unlit = unlit;
    // Flat fills sample the sprite's opaque middle: it is stored and sampled as the glyph pages
    // are, and a software rasteriser compiles its fragment code per sampler state.
    _white = unlit->Sprite();
    _buffer.Init(sizeof(Vertex),
                 {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}});
}

void Painter2D::Begin(int width, int height) {
    _width = width;
    _height = height;
    _vertices.clear();
    _clips.clear();
    _batcher.Clear();
    _runVertices.clear();
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _screen = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    _unlit->Use(_screen);
}

void Painter2D::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void Painter2D::Commit(Kind kind, GLuint texture) {
    // Flat fills take white from whichever glyph page their draw uses.
    if (_vertices.empty()) return;
    DrawBatcher::Box box{_vertices[0].position, _vertices[0].position};
    for (const Vertex& v : _vertices) {
        box.lo = glm::min(box.lo, v.position);
        box.hi = glm::max(box.hi, v.position);
    }
    DrawBatcher::Placed placed = _batcher.Place(kind, texture, _white, box);
    if (placed.run == _runVertices.size()) _runVertices.emplace_back();
    std::vector<Vertex>& run = _runVertices[placed.run];
    if (placed.becamePage)
        for (Vertex& v : run) v.uv = FontCache::WhiteUv();
    if (kind == Kind::Flat) {
        bool page = _batcher.Runs()[placed.run].kind == Kind::Page;
        for (Vertex& v : _vertices) v.uv = page ? FontCache::WhiteUv() : kFlatUv;
    }
    run.insert(run.end(), _vertices.begin(), _vertices.end());
    _vertices.clear();
}

void Painter2D::Flush() {
    const auto& runs = _batcher.Runs();
    if (runs.empty()) return;
    _batch.clear();
    for (const auto& vertices : _runVertices) _batch.insert(_batch.end(), vertices.begin(), vertices.end());
    _unlit->Use(_screen);
    glActiveTexture(GL_TEXTURE0);
    _buffer.Upload(_batch.data(), _batch.size() * sizeof(Vertex));
    GLint first = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, runs[i].texture);
        glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(_runVertices[i].size()));
        first += static_cast<GLint>(_runVertices[i].size());
        ++_drawCalls;
    }
    _batcher.Clear();
    _runVertices.clear();
}

void Painter2D::Quad(const Rect& r, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& color) {
    // uv0 belongs to the top-left corner, uv1 to the bottom-right.
    Vertex tl{{r.x, r.y + r.height}, uv0, color};
    Vertex tr{{r.x + r.width, r.y + r.height}, {uv1.x, uv0.y}, color};
    Vertex bl{{r.x, r.y}, {uv0.x, uv1.y}, color};
    Vertex br{{r.x + r.width, r.y}, uv1, color};
    _vertices.insert(_vertices.end(), {bl, br, tr, bl, tr, tl});
}

void Painter2D::FillRect(const Rect& r, const glm::vec4& color) {
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    Quad(r, {0, 0}, {1, 1}, color);
    Commit(Kind::Flat, _white);
}

void Painter2D::FillRadial(const Rect& r, const glm::vec4& color, float amount, float startDegrees,
                           bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (color.a <= 0 || amount <= 0 || r.width <= 0 || r.height <= 0) return;
    glm::vec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f), radius(r.width * 0.5f, r.height * 0.5f);
    int steps = std::max(3, static_cast<int>(std::ceil(64 * amount)));
    float start = glm::radians(startDegrees),
          sweep = glm::two_pi<float>() * amount * (clockwise ? -1.0f : 1.0f);
    auto at = [&](float t) {
        float a = glm::half_pi<float>() - start + sweep * t;  // 0 degrees points up
        return c + glm::vec2(std::cos(a), std::sin(a)) * radius;
    };
    for (int i = 0; i < steps; ++i) {
        glm::vec2 a = at(static_cast<float>(i) / static_cast<float>(steps));
        glm::vec2 b = at(static_cast<float>(i + 1) / static_cast<float>(steps));
        _vertices.insert(_vertices.end(),
                         {Vertex{c, kFlatUv, color}, Vertex{a, kFlatUv, color}, Vertex{b, kFlatUv, color}});
    }
    Commit(Kind::Flat, _white);
}

void Painter2D::FillConvex(std::vector<glm::vec2> ring, const glm::vec4& color) {
    // Every other corner is cut off as a triangle, then the same again on what is left. Along a
    // round edge the cuts are short, so few triangles cross the shape; a fan's slivers all cross
    // it, and a software rasteriser shades every block of pixels a sliver's edge touches.
    std::vector<glm::vec2> kept;
    while (ring.size() >= 3) {
        kept.clear();
        const size_t n = ring.size();
        for (size_t i = 0; i < n; i += 2) {
            kept.push_back(ring[i]);
            if (i + 2 > n) break;
            _vertices.insert(_vertices.end(),
                             {Vertex{ring[i], kFlatUv, color}, Vertex{ring[i + 1], kFlatUv, color},
                              Vertex{ring[(i + 2) % n], kFlatUv, color}});
        }
        ring.swap(kept);
    }
    Commit(Kind::Flat, _white);
}

void Painter2D::FillPolygon(const std::vector<glm::vec2>& fan, const glm::vec4& color) {
    if (color.a <= 0 || fan.size() < 3) return;
    if (fan.size() > 6) {
        std::vector<glm::vec2> ring = ConvexRing(fan, 0);
        if (ring.empty()) ring = ConvexRing(fan, 1);
        if (!ring.empty()) {
            FillConvex(std::move(ring), color);
            return;
        }
    }
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        _vertices.insert(_vertices.end(), {Vertex{fan[0], kFlatUv, color}, Vertex{fan[i], kFlatUv, color},
                                           Vertex{fan[i + 1], kFlatUv, color}});
    Commit(Kind::Flat, _white);
}

void Painter2D::DrawGlyph(const FontCache::Glyph& g, glm::vec2 topLeft, const glm::vec4& color) {
    if (g.page < 0 || color.a <= 0) return;
    Quad(Rect{std::round(topLeft.x + static_cast<float>(g.offsetX)),
              std::round(topLeft.y) - static_cast<float>(g.height), static_cast<float>(g.width),
              static_cast<float>(g.height)},
         g.uv0, g.uv1, color);
    Commit(Kind::Page, _fonts->PageTexture(g.page));
}

void Painter2D::Image(const Rect& r, GLuint texture, const glm::vec4& tint, glm::vec2 uv0, glm::vec2 uv1) {
    if (tint.a <= 0 || r.width <= 0 || r.height <= 0) return;
    Quad(r, uv0, uv1, tint);
    if (texture && texture != _white)
        Commit(Kind::Other, texture);
    else
        Commit(Kind::Flat, _white);
}

float Painter2D::Advance(const std::vector<uint32_t>& text, size_t from, size_t to, int px) {
    float w = 0;
    for (size_t i = from; i < to; ++i) {
        w += static_cast<float>(_fonts->Advance(text[i], px));
        if (i > from) w += static_cast<float>(_fonts->Kerning(text[i - 1], text[i], px));
    }
    return w;
}

std::vector<Painter2D::Line> Painter2D::Layout(const std::vector<uint32_t>& text, int px, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end =
            std::find(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), uint32_t('\n')) -
            text.begin();
        // Break this paragraph greedily at spaces.
        size_t lineStart = start;
        while (true) {
            size_t lineEnd = end;
            if (maxWidth > 0 && Advance(text, lineStart, end, px) > maxWidth) {
                size_t lastFit = lineStart;
                for (size_t i = lineStart; i < end; ++i)
                    if (text[i] == ' ' && Advance(text, lineStart, i, px) <= maxWidth) lastFit = i;
                if (lastFit > lineStart) lineEnd = lastFit;
            }
            Line line;
            line.text.assign(text.begin() + static_cast<std::ptrdiff_t>(lineStart),
                             text.begin() + static_cast<std::ptrdiff_t>(lineEnd));
            line.width = Advance(text, lineStart, lineEnd, px);
            lines.push_back(std::move(line));
            if (lineEnd >= end) break;
            lineStart = lineEnd + 1;  // the space we broke at
        }
        start = end + 1;
    }
    return lines;
}

glm::vec2 Painter2D::MeasureText(const std::string& utf8, float pixelSize, float maxWidth) {
    if (!_fonts || !_fonts->IsOpen()) return glm::vec2(0);
    int px = FontCache::ClampSize(static_cast<int>(std::lround(pixelSize)));
    auto lines = Layout(FontCache::DecodeUtf8(utf8), px, maxWidth);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return glm::vec2(w, static_cast<float>(_fonts->LineHeight(px) * static_cast<int>(lines.size())));
}

void Painter2D::Text(const std::string& utf8, const Rect& r, const TextStyle& style) {
    if (!_fonts || !_fonts->IsOpen() || utf8.empty() || style.color.a <= 0) return;
    int px = FontCache::ClampSize(static_cast<int>(std::lround(style.pixelSize)));
    auto lines = Layout(FontCache::DecodeUtf8(utf8), px, style.wrap ? r.width : 0);
    float lineHeight = static_cast<float>(_fonts->LineHeight(px));
    float total = lineHeight * static_cast<float>(lines.size());
    float top = r.y + r.height;  // y grows upwards
    if (style.vertical == TextAlign::Centre) top = r.y + r.height * 0.5f + total * 0.5f;
    if (style.vertical == TextAlign::End) top = r.y + total;
    for (const Line& line : lines) {
        float x = r.x;
        if (style.horizontal == TextAlign::Centre) x = r.x + (r.width - line.width) * 0.5f;
        if (style.horizontal == TextAlign::End) x = r.x + r.width - line.width;
        x = std::round(x);
        float lineTop = std::round(top);
        for (size_t i = 0; i < line.text.size(); ++i) {
            if (i > 0) x += static_cast<float>(_fonts->Kerning(line.text[i - 1], line.text[i], px));
            const FontCache::Glyph& g = _fonts->GetGlyph(line.text[i], px);
            DrawGlyph(g, {x, lineTop}, style.color);  // the bitmap is a line tall, its top at the line's top
            x += static_cast<float>(g.advance);
        }
        top -= lineHeight;
    }
}

void Painter2D::ApplyClip() {
    if (_clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& c = _clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(c.width))),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(c.height))));
}

void Painter2D::PushClip(const Rect& r) {
    Flush();
    Rect c = r;
    if (!_clips.empty()) {
        const Rect& o = _clips.back();
        float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        float x1 = std::min(c.x + c.width, o.x + o.width), y1 = std::min(c.y + c.height, o.y + o.height);
        c = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(c);
    ApplyClip();
}

void Painter2D::PopClip() {
    Flush();
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

}  // namespace app
