#include "app/window/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

namespace app {

FontCache::~FontCache() {
    for (Face& face : _faces)
        if (face.font) TTF_CloseFont(face.font);
    for (Page& p : _pages) glDeleteTextures(1, &p.texture);
    if (_ttfInit) TTF_Quit();
}

bool FontCache::Open(const std::string& path, std::string& error) {
    if (!std::ifstream(path, std::ios::binary)) {
        error = "font " + path + " is missing or unreadable; text will not be drawn";
        return false;
    }
    if (!_ttfInit) {
        if (TTF_Init() != 0) {
            error = std::string("font engine failed to start: ") + TTF_GetError();
            return false;
        }
        _ttfInit = true;
    }
    _path = path;
    if (!FontAt(16)) {
        error = "font " + path + " could not be loaded: " + TTF_GetError();
        _path.clear();
        return false;
    }
    return true;
}

int FontCache::ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 4, 256);
}

TTF_Font* FontCache::FontAt(int pixelSize, int style) {
    if (_path.empty()) return nullptr;
    pixelSize = ClampSize(pixelSize);
    Face& face = _faces[static_cast<size_t>(style & (Bold | Italic))];
    if (face.font && face.size == pixelSize) return face.font;
    if (face.font) {
        // Resizing drops SDL_ttf's cached glyphs of the old size: the atlas already has them.
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
        return face.font;
    }
    TTF_Font* f = TTF_OpenFont(_path.c_str(), pixelSize);  // points at 72 dpi are pixels
    if (!f) return nullptr;
    TTF_SetFontKerning(f, 1);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(f, (style & Bold ? TTF_STYLE_BOLD : 0) | (style & Italic ? TTF_STYLE_ITALIC : 0));
    face = Face{f, pixelSize};
    return f;
}

const FontCache::SizeMetrics& FontCache::MetricsAt(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    auto it = _metrics.find(pixelSize);
    if (it != _metrics.end()) return it->second;
    SizeMetrics m{pixelSize, pixelSize};
    if (TTF_Font* font = FontAt(pixelSize)) m = SizeMetrics{TTF_FontLineSkip(font), TTF_FontAscent(font)};
    return _metrics.emplace(pixelSize, m).first->second;
}

int FontCache::Advance(uint32_t codepoint, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto it = _advances.find(key);
    if (it != _advances.end()) return it->second;
    int advance = 0;
    if (TTF_Font* font = FontAt(pixelSize)) {
        if (codepoint != 0xFFFD && !TTF_GlyphIsProvided32(font, codepoint)) codepoint = 0xFFFD;
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    }
    _advances.emplace(key, advance);
    return advance;
}

void FontCache::NewPage() {
    Page p;
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    // A white block in the corner lets flat fills draw from the page in use, in the same draw as text.
    std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    for (int row = 0; row < kWhiteSize; ++row)
        std::fill_n(clear.begin() + static_cast<std::ptrdiff_t>(row) * kPageSize, kWhiteSize, 255);
    p.shelfX = kWhiteSize + 1;
    p.shelfHeight = kWhiteSize;
    UploadCoverage(kPageSize, clear.data());
    _pages.push_back(p);
}

void FontCache::UploadCoverage(int size, const uint8_t* alpha) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    const GLint white[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool FontCache::Place(int w, int h, int& page, int& x, int& y) {
    if (w > kPageSize - kWhiteSize - 1 || h > kPageSize) return false;
    auto fits = [&](Page& p) {
        if (p.shelfX + w > kPageSize) {  // next shelf
            p.shelfY += p.shelfHeight + 1;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        return p.shelfY + h <= kPageSize;
    };
    if (_pages.empty() || !fits(_pages.back())) NewPage();
    Page& p = _pages.back();
    page = static_cast<int>(_pages.size() - 1);
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w + 1;
    p.shelfHeight = std::max(p.shelfHeight, h);
    return true;
}

const FontCache::Glyph& FontCache::GetGlyph(uint32_t codepoint, int pixelSize, int style) {
    pixelSize = ClampSize(pixelSize);
    style &= Bold | Italic;
    uint64_t key =
        (static_cast<uint64_t>(style) << 42) | (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    Glyph g;
    TTF_Font* font = FontAt(pixelSize, style);
    if (font && codepoint != 0xFFFD && !TTF_GlyphIsProvided32(font, codepoint)) codepoint = 0xFFFD;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (font && TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = advance;
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
        SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        int page = 0, x = 0, y = 0;
        // The rendered surface is a whole line tall with the pen at its left edge.
        if (s && s->w > 0 && s->h > 0 && maxx > minx && Place(s->w, s->h, page, x, y)) {
            std::vector<uint8_t> coverage(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
            SDL_LockSurface(s);
            for (int row = 0; row < s->h; ++row) {
                const uint8_t* src = static_cast<const uint8_t*>(s->pixels) + row * s->pitch;
                uint8_t* dst = coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(s->w);
                for (int col = 0; col < s->w; ++col) dst[col] = src[col * 4 + 3];
            }
            SDL_UnlockSurface(s);
            glBindTexture(GL_TEXTURE_2D, _pages[static_cast<size_t>(page)].texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, s->w, s->h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
            g.page = page;
            g.width = s->w;
            g.height = s->h;
            g.offsetX = std::min(0, minx);
            g.top = TTF_FontAscent(font);
            g.uv0 = glm::vec2(x, y) / static_cast<float>(kPageSize);
            g.uv1 = glm::vec2(x + s->w, y + s->h) / static_cast<float>(kPageSize);
        }
        if (s) SDL_FreeSurface(s);
    }
    return _glyphs.emplace(key, g).first->second;
}

int FontCache::Kerning(uint32_t previous, uint32_t current, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // Code points fit in 21 bits.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 42) |
                         (static_cast<uint64_t>(previous & 0x1FFFFF) << 21) | (current & 0x1FFFFF);
    auto it = _kerning.find(key);
    if (it != _kerning.end()) return it->second;
    TTF_Font* font = FontAt(pixelSize);
    const int kerning = font ? TTF_GetFontKerningSizeGlyphs32(font, previous, current) : 0;
    _kerning.emplace(key, kerning);
    return kerning;
}

int FontCache::LineHeight(int pixelSize) {
    return MetricsAt(pixelSize).lineHeight;
}

int FontCache::Ascent(int pixelSize) {
    return MetricsAt(pixelSize).ascent;
}

std::vector<uint32_t> FontCache::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = s[i + static_cast<size_t>(k)];
            if ((cc >> 6) != 0x2)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static const uint32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            // Skip the continuation bytes of the broken sequence.
            while (i < n && (s[i] >> 6) == 0x2) ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace app
