// Sorts the UI's shapes into as few draws as it can without changing the picture: a software
// renderer pays dearly for each change of texture between draws, and plates and text of
// different sizes (on different glyph pages) alternate.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace app {

class DrawBatcher {
public:
    // Flat fills can be drawn from white or from any glyph page (each has a white block); glyphs
    // need their page, and other pictures their own texture.
    enum class Kind { Flat, White, Page, Other };

    struct Box {
        glm::vec2 lo, hi;  // on screen
        bool Overlaps(const Box& other) const;
    };
    // Shapes drawn with one texture in one draw call, in the order they were placed.
    struct Run {
        unsigned texture = 0;
        Kind kind = Kind::White;  // White, Page or Other
        std::vector<Box> shapes;
        Box bounds{};
        bool Takes(Kind shape, unsigned shapeTexture) const;
        bool Overlaps(const Box& box) const;
    };
    struct Placed {
        size_t run;
        bool becamePage;  // a run of flat fills that now draws from a glyph page
    };

    // The earliest run with the shape's texture that nothing placed after it overlaps, or a new
    // run at the end; white is the texture flat fills have when they start a run.
    Placed Place(Kind kind, unsigned texture, unsigned white, const Box& box);
    const std::vector<Run>& Runs() const { return _runs; }
    void Clear() { _runs.clear(); }

private:
    std::vector<Run> _runs;
};

}  // namespace app
