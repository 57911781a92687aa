/*
 * Checks how shapes placed one at a time are grouped into draws. The table test sends lists of
 * shapes through Draws, which places them in order in a fresh batcher and turns the resulting runs
 * into short strings to compare. The second test calls the batcher directly to follow one run as
 * its kind changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/DrawBatcher.h"

namespace {

using app::DrawBatcher;
using Kind = DrawBatcher::Kind;

constexpr unsigned kWhite = 1, kSmallText = 2, kBigText = 3, kPicture = 4;

// Takes a position and a size but stores two corners: At(10, 10, 50, 20) spans (10, 10) to (60,
// 30).
DrawBatcher::Box At(float x, float y, float w, float h) {
    return DrawBatcher::Box{{x, y}, {x + w, y + h}};
}

struct Shape {
    const char* name;
    Kind kind;
    unsigned texture;
    DrawBatcher::Box box;
};

// Each run as "texture:name,name".
std::vector<std::string> Draws(const std::vector<Shape>& shapes) {
    DrawBatcher batcher;
    std::vector<std::string> names;
    for (const Shape& s : shapes) {
        DrawBatcher::Placed placed = batcher.Place(s.kind, s.texture, kWhite, s.box);
        // An index equal to the size means a new run was opened. This relies on new runs being
        // numbered consecutively from 0; a skipped number would index past the end of names.
        if (placed.run == names.size()) names.emplace_back();
        names[placed.run] += (names[placed.run].empty() ? "" : ",") + std::string(s.name);
    }
    std::vector<std::string> out;
    // Textures are read only after the last placement because a run's texture can change: plate1
    // goes in with texture 1, yet its run is expected as "2:" once small1 joins.
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back(std::to_string(batcher.Runs()[i].texture) + ":" + names[i]);
    return out;
}

TEST(DrawBatcher, ShapesJoinEarlierDrawsOnlyWhereNothingBetweenCoversThem) {
    struct Case {
        const char* what;
        std::vector<Shape> shapes;
        // Expected runs in index order, with names inside each in placement order. In the pixel
        // case, c starts at 20.5, half a pixel past b's edge at 20, so it can't join a; far starts
        // at 40, clear of c's end at 30.5, so it joins b.
        std::vector<std::string> draws;
    } cases[] = {
        {"two plates with a small and a big label each: three draws, plates first",
         {{"plate1", Kind::Flat, kWhite, At(0, 0, 200, 50)},
          {"small1", Kind::Page, kSmallText, At(10, 10, 50, 20)},
          {"big1", Kind::Page, kBigText, At(100, 10, 80, 30)},
          {"plate2", Kind::Flat, kWhite, At(0, 100, 200, 50)},
          {"small2", Kind::Page, kSmallText, At(10, 110, 50, 20)},
          {"big2", Kind::Page, kBigText, At(100, 110, 80, 30)}},
         {"2:plate1,small1,plate2,small2", "3:big1,big2"}},
        {"a plate over a label hides it, and text over other text stays after it",
         {{"label", Kind::Page, kSmallText, At(0, 0, 50, 20)},
          {"cover", Kind::Flat, kWhite, At(0, 0, 100, 100)},
          {"other", Kind::Page, kBigText, At(0, 0, 10, 10)},
          {"over", Kind::Page, kSmallText, At(5, 5, 10, 10)}},
         {"2:label,cover", "3:other", "2:over"}},
        {"edges closer than a pixel count as overlapping",
         {{"a", Kind::Page, kSmallText, At(0, 0, 10, 10)},
          {"b", Kind::Page, kBigText, At(10, 0, 10, 10)},
          {"c", Kind::Page, kSmallText, At(20.5f, 0, 10, 10)},
          {"far", Kind::Page, kBigText, At(40, 0, 10, 10)}},
         {"2:a", "3:b,far", "2:c"}},
        {"flat fills never join a picture's draw, and pictures keep their own",
         {{"photo", Kind::Other, kPicture, At(0, 0, 100, 100)},
          {"frame", Kind::Flat, kWhite, At(0, 0, 100, 5)},
          {"photo2", Kind::Other, kPicture, At(200, 0, 100, 100)}},
         {"4:photo,photo2", "1:frame"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Draws(c.shapes), c.draws) << c.what;
}

TEST(DrawBatcher, ARunOfFlatFillsThatTakesTextSaysItNowDrawsFromThePage) {
    DrawBatcher batcher;
    EXPECT_FALSE(batcher.Place(Kind::Flat, kWhite, kWhite, At(0, 0, 10, 10)).becamePage);
    DrawBatcher::Placed text = batcher.Place(Kind::Page, kSmallText, kWhite, At(2, 2, 5, 5));
    EXPECT_EQ(text.run, 0u);
    EXPECT_TRUE(text.becamePage);
    EXPECT_EQ(batcher.Runs()[0].kind, Kind::Page);
    // becamePage reports the change, not the state: the run is already Page, so another flat fill
    // leaves it false.
    EXPECT_FALSE(batcher.Place(Kind::Flat, kWhite, kWhite, At(3, 3, 5, 5)).becamePage);
    EXPECT_EQ(batcher.Runs().size(), 1u);
}

}  // namespace
