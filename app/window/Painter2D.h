// Batched flat drawing in screen pixels (origin bottom-left): rectangles, fills, images and text.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/window/DrawBatcher.h"
#include "app/window/FontCache.h"
#include "app/window/Gl.h"
#include "app/window/StreamBuffer.h"
#include "app/window/UnlitProgram.h"
#include "engine/ui/Rect.h"

namespace app {

// Rectangles in screen pixels are the UI's own: bottom-left corner and size.
using engine::Rect;

enum class TextAlign { Start, Centre, End };

struct TextStyle {
    float pixelSize = 24;
    glm::vec4 color{1};
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Centre;  // Start is the top
    bool wrap = true;
};

class Painter2D {
public:
    Painter2D() = default;
    Painter2D(const Painter2D&) = delete;
    Painter2D& operator=(const Painter2D&) = delete;

    // Draws with unlit, which must be built.
    void Init(FontCache* fonts, UnlitProgram* unlit);

    // Starts a frame on a target of width × height pixels; End draws what is left.
    void Begin(int width, int height);
    void End();

    void FillRect(const Rect& r, const glm::vec4& color);
    // A radial fill: the wedge of the rect's ellipse from startDegrees (0 is up), amount in [0, 1].
    void FillRadial(const Rect& r, const glm::vec4& color, float amount, float startDegrees = 0,
                    bool clockwise = true);
    void FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) {
        FillRadial(Rect{centre.x - radius, centre.y - radius, radius * 2, radius * 2}, color, 1.0f);
    }
    // A convex polygon given as a triangle fan from its first point.
    void FillPolygon(const std::vector<glm::vec2>& fan, const glm::vec4& color);
    // One glyph with its bitmap's top-left corner at topLeft.
    void DrawGlyph(const FontCache::Glyph& glyph, glm::vec2 topLeft, const glm::vec4& color);
    // A textured quad; uv0 is the texture coordinate at the top-left corner.
    void Image(const Rect& r, GLuint texture, const glm::vec4& tint = glm::vec4(1), glm::vec2 uv0 = {0, 0},
               glm::vec2 uv1 = {1, 1});
    // Lays text out inside r (breaking at spaces when it wraps, and at '\n').
    void Text(const std::string& utf8, const Rect& r, const TextStyle& style);
    // Width and height the text would take, wrapped to maxWidth (0: no wrapping).
    glm::vec2 MeasureText(const std::string& utf8, float pixelSize, float maxWidth = 0);

    // Limits drawing to r until PopClip (nested clips intersect).
    void PushClip(const Rect& r);
    void PopClip();

    int DrawCalls() const { return _drawCalls; }
    FontCache* Fonts() const { return _fonts; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Line {
        std::vector<uint32_t> text;
        float width = 0;
    };
    using Kind = DrawBatcher::Kind;
    // Moves the shape in _vertices into its draw.
    void Commit(Kind kind, GLuint texture);
    void Flush();
    void FillConvex(std::vector<glm::vec2> ring, const glm::vec4& color);
    void Quad(const Rect& r, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& color);
    std::vector<Line> Layout(const std::vector<uint32_t>& text, int px, float maxWidth);
    float Advance(const std::vector<uint32_t>& text, size_t from, size_t to, int px);
    void ApplyClip();

    FontCache* _fonts = nullptr;
    UnlitProgram* _unlit = nullptr;
    glm::mat4 _screen{1.0f};  // pixels to clip space
    StreamBuffer _buffer;
    GLuint _white = 0;              // the unlit program's sprite: flat fills sample its opaque middle
    std::vector<Vertex> _vertices;  // the shape being built
    DrawBatcher _batcher;
    std::vector<std::vector<Vertex>> _runVertices;  // by the batcher's runs
    std::vector<Vertex> _batch;
    std::vector<Rect> _clips;
    int _width = 0, _height = 0;
    int _drawCalls = 0;
};

}  // namespace app
