// One TrueType font rasterised by SDL2_ttf into glyph atlas pages, per pixel size, on first use.
// One face per style serves every size (resized as asked), so the font's tables and SDL_ttf's own
// glyph cache are held once rather than once per size; what each size measures is kept here.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "app/window/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

class FontCache {
public:
    struct Glyph {
        int page = -1;  // -1: nothing to draw (a space)
        glm::vec2 uv0{0}, uv1{0};
        int width = 0, height = 0;
        int offsetX = 0;  // from the pen to the bitmap's left edge
        int top = 0;      // from the baseline up to the bitmap's top edge
        int advance = 0;
    };

    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Needs a current OpenGL context. A missing or unreadable font is reported and text is skipped.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return !_path.empty(); }

    enum Style { Regular = 0, Bold = 1, Italic = 2 };  // combinable

    // Sizes are clamped to [4, 256] pixels.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, int style = Regular);
    // How far the pen moves for a code point, without drawing it (layout only).
    int Advance(uint32_t codepoint, int pixelSize);
    int Kerning(uint32_t previous, uint32_t current, int pixelSize);
    int LineHeight(int pixelSize);
    int Ascent(int pixelSize);
    GLuint PageTexture(int page) const { return _pages.at(static_cast<size_t>(page)).texture; }
    size_t PageCount() const { return _pages.size(); }

    // Code points of UTF-8 text; a malformed sequence becomes U+FFFD and decoding goes on.
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);
    static int ClampSize(int pixelSize);

    // Fills the bound texture with size × size bytes of coverage, sampled as white with that alpha,
    // smoothly and clamped at its edges, as every page is.
    static void UploadCoverage(int size, const uint8_t* alpha);

    static constexpr int kPageSize = 1024;
    // Each page starts with a small opaque white block, so flat fills can be drawn from the page
    // that the text around them uses; this is the middle of that block.
    static constexpr int kWhiteSize = 4;
    static glm::vec2 WhiteUv() { return glm::vec2(0.5f * kWhiteSize / kPageSize); }

private:
    // A page holds coverage only (one byte a texel); it samples as white with that alpha.
    struct Page {
        GLuint texture = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    struct SizeMetrics {
        int lineHeight = 0;
        int ascent = 0;
    };
    TTF_Font* FontAt(int pixelSize, int style = Regular);
    const SizeMetrics& MetricsAt(int pixelSize);
    bool Place(int w, int h, int& page, int& x, int& y);
    void NewPage();

    std::string _path;
    std::array<Face, 4> _faces;  // by style
    std::map<int, SizeMetrics> _metrics;
    std::map<uint64_t, Glyph> _glyphs;
    std::map<uint64_t, int> _advances;
    std::map<uint64_t, int> _kerning;
    std::vector<Page> _pages;
    bool _ttfInit = false;
};

}  // namespace app
