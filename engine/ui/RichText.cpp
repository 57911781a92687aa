#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace engine {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<glm::vec4> ParseColor(const std::string& raw) {
    std::string v = Lower(Unquote(raw));
    static const std::map<std::string, glm::vec4> names{
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    if (auto it = names.find(v); it != names.end()) return it->second;
    if (v.empty() || v[0] != '#') return std::nullopt;
    std::string hex = v.substr(1);
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char c : hex) wide += std::string(2, c);
        hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    auto byte = [&](size_t i) {
        return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return glm::vec4(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f);
}

}  // namespace

std::u32string RichText::DecodeUtf8(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');  // a broken sequence shows as one replacement glyph
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string RichText::EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

RichText RichText::Parse(const std::string& text, float fontSize, glm::vec4 color, bool rich) {
    RichText out;
    std::u32string cps = DecodeUtf8(text);
    Glyph style;
    style.size = fontSize;
    style.color = color;
    std::vector<float> sizes;
    std::vector<glm::vec4> colors;
    bool noparse = false;
    auto emit = [&](char32_t cp) {
        Glyph g = style;
        g.codepoint = cp;
        out.glyphs.push_back(g);
    };
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (!rich || c != U'<') {
            emit(c);
            continue;
        }
        size_t close = cps.find(U'>', i + 1);
        if (close == std::u32string::npos) {
            emit(c);
            continue;
        }
        std::string tag = EncodeUtf8(cps.substr(i + 1, close - i - 1));
        std::string name = tag, value;
        if (size_t eq = tag.find('='); eq != std::string::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
        }
        name = Lower(name);
        bool known = true;
        if (noparse) {
            known = name == "/noparse";
            if (known) noparse = false;
        } else if (name == "noparse") {
            noparse = true;
        } else if (name == "b" || name == "/b") {
            style.bold = name == "b";
        } else if (name == "i" || name == "/i") {
            style.italic = name == "i";
        } else if (name == "u" || name == "/u") {
            style.underline = name == "u";
        } else if (name == "s" || name == "/s") {
            style.strikethrough = name == "s";
        } else if (name == "br") {
            emit(U'\n');
        } else if (name == "color") {
            auto col = ParseColor(value);
            known = col.has_value();
            if (known) {
                colors.push_back(style.color);
                style.color = *col;
            }
        } else if (name == "/color") {
            if (!colors.empty()) {
                style.color = colors.back();
                colors.pop_back();
            }
        } else if (name == "size") {
            std::string v = Unquote(value);
            char* end = nullptr;
            float n = std::strtof(v.c_str(), &end);
            float size = (end != v.c_str() && *end == '%') ? fontSize * n / 100.0f : n;
            // Only a size a glyph can have; an overflowing one would reach the renderer as garbage.
            known = end != v.c_str() && n > 0 && std::isfinite(size) && size > 0;
            if (known) {
                sizes.push_back(style.size);
                style.size = size;
            }
        } else if (name == "/size") {
            if (!sizes.empty()) {
                style.size = sizes.back();
                sizes.pop_back();
            }
        } else if (name == "link") {
            out.links.push_back(Unquote(value));
            style.link = static_cast<int>(out.links.size()) - 1;
        } else if (name == "/link") {
            style.link = -1;
        } else {
            known = false;
        }
        if (!known) {
            emit(c);
            continue;
        }
        i = close;
    }
    return out;
}

std::string RichText::PlainText() const {
    std::u32string s;
    for (auto& g : glyphs) s.push_back(g.codepoint);
    return EncodeUtf8(s);
}

}  // namespace engine
