// A label's text split into glyphs with their styles and links.
//
// Tags understood when rich text is on: <b> <i> <u> <s> <color=#RRGGBB[AA] or a name>
// <size=N or N%> <link="id"> (also <link=id>) <br> <noparse>, each with its closing form.
// Anything else between angle brackets is shown as it stands.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {

class RichText {
public:
    struct Glyph {
        char32_t codepoint = 0;
        float size = 0;
        glm::vec4 color{1.0f};
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        int link = -1;  // index into links, or -1
    };

    std::vector<Glyph> glyphs;
    std::vector<std::string> links;  // link ids, in order of appearance

    static RichText Parse(const std::string& text, float fontSize, glm::vec4 color, bool rich);
    // The shown characters, tags removed, as UTF-8.
    std::string PlainText() const;

    static std::u32string DecodeUtf8(const std::string& s);
    static std::string EncodeUtf8(const std::u32string& s);
};

}  // namespace engine
