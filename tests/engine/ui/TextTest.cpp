/*
 * Covers text from markup to placed glyphs. Parsing turns a tagged string into styled glyphs and a
 * list of links, and a label then measures, wraps, aligns and hit-tests those glyphs. Expected
 * sizes rest on the default metrics, where a glyph is half the font size wide and a line is 1.2
 * times the font size high. The final test swaps these metrics for its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace uitest {
using engine::Label;
using engine::RichText;
using engine::UiFactory;

// A tag is removed only when its value makes sense. A rejected opening tag stays visible, but its
// closing tag is still dropped, so a bad colour around x leaves the opening tag and x. With rich
// text off the whole string is kept as typed.
TEST(RichTextParse, TagsAreRemovedUnknownOnesShownAndLinksNumbered) {
    struct Case {
        const char* text;
        bool rich;
        const char* plain;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"plain", true, "plain", {}},
        {"<b>bold</b> and <i>it</i>", true, "bold and it", {}},
        {"<color=#FF0000>red</color><color=yellow>y</color>", true, "redy", {}},
        {"<size=50>big</size><size=150%>bigger</size>", true, "bigbigger", {}},
        {"see <link=\"https://a.example\">here</link> or <link=www.b.example>there</link>",
         true,
         "see here or there",
         {"https://a.example", "www.b.example"}},
        {"a<br>b", true, "a\nb", {}},
        {"1 < 2 and <unknown> stays", true, "1 < 2 and <unknown> stays", {}},
        {"<color=notacolour>x</color>", true, "<color=notacolour>x", {}},
        // Sizes no glyph can have are shown as text, like any tag that makes no sense.
        {"<size=inf>x</size>", true, "<size=inf>x", {}},
        {"<size=nan>x</size>", true, "<size=nan>x", {}},
        {"<size=1e39>x</size>", true, "<size=1e39>x", {}},
        {"<size=3e38%>x</size>", true, "<size=3e38%>x", {}},
        {"<noparse><b>as is</b></noparse>", true, "<b>as is</b>", {}},
        {"<b>off</b>", false, "<b>off</b>", {}},
        {"open <", true, "open <", {}},
    };
    for (const Case& c : cases) {
        RichText rt = RichText::Parse(c.text, 36, glm::vec4(1), c.rich);
        EXPECT_EQ(rt.PlainText(), c.plain) << c.text;
        EXPECT_EQ(rt.links, c.links) << c.text;
        // Layout multiplies by these sizes, so an infinite, NaN or zero size must not reach a
        // glyph even when the tag asked for one; 1e39, for instance, is beyond the range of a
        // float.
        for (const auto& g : rt.glyphs) EXPECT_TRUE(std::isfinite(g.size) && g.size > 0) << c.text;
    }
}

// Size tags nest and each closing tag returns to the size before it. The percentage is taken from
// the base size, not the enclosing one: 200% inside size 10 gives 40 from the base of 20, and d
// falls back to 10.
TEST(RichTextParse, StylesAndSizesFollowTheirTags) {
    RichText rt = RichText::Parse("a<size=10>b<size=200%>c</size>d</size>e<b>f</b><color=#00FF0080>g</color>",
                                  20, glm::vec4(1), true);
    // Stops the test here on a wrong count, since the checks below index up to glyph 6.
    ASSERT_EQ(rt.glyphs.size(), 7u);
    const float sizes[] = {20, 10, 40, 10, 20, 20, 20};
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(rt.glyphs[i].size, sizes[i]) << i;
    EXPECT_TRUE(rt.glyphs[5].bold);
    EXPECT_FALSE(rt.glyphs[4].bold);
    EXPECT_NEAR(rt.glyphs[6].color.g, 1.0f, 1e-6);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(rt.glyphs[6].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(rt.glyphs[6 - 1].color, glm::vec4(1));
}

// The sample mixes characters of one to four bytes, and its nine code points must encode back to
// the same bytes.
TEST(RichTextParse, Utf8RoundTripsAndBrokenBytesBecomeOneReplacementEach) {
    std::string s = "Zoë – 龍 😀";
    EXPECT_EQ(RichText::EncodeUtf8(RichText::DecodeUtf8(s)), s);
    EXPECT_EQ(RichText::DecodeUtf8(s).size(), 9u);
    // C3 starts a two-byte sequence that never continues and FF cannot occur in UTF-8, so each
    // becomes one U+FFFD and b survives. The literals are kept apart because a hex escape would
    // swallow the following b as another digit.
    std::u32string broken = RichText::DecodeUtf8(std::string("a\xC3") + "\xFF" + "b");
    EXPECT_EQ(broken, std::u32string(U"a\uFFFD\uFFFDb"));
}

TEST_F(UiTest, LabelMetricsAreFixedPerGlyphAndScaledBySize) {
    auto* l = UiFactory::CreateLabel(e, "L", root, "abcd", {1000, 100});
    l->fontSize = 40;
    EXPECT_EQ(l->GetPreferredValues(), glm::vec2(4 * 20, 48));
    l->text = "ab\ncdef";
    EXPECT_EQ(l->GetPreferredValues(), glm::vec2(4 * 20, 2 * 48));
    l->text = "<size=80>ab</size>cd";
    EXPECT_EQ(l->GetPreferredValues(), glm::vec2(2 * 40 + 2 * 20, 96));
}

// The space at a break does not count towards either line. "one two" is 70 wide and adding "three"
// would need 130, so the second line, "three four", sets the width of 100.
TEST_F(UiTest, WordWrapBreaksAtTheLastSpaceThatFitsOrInsideAnOverlongWord) {
    auto* l = UiFactory::CreateLabel(e, "L", root, "", {100, 100});
    l->fontSize = 20;  // 10 pixels a glyph: ten glyphs a line
    struct Case {
        const char* text;
        int lines;
        float width;
    };
    const Case cases[] = {
        {"short", 1, 50},
        {"one two three four", 2, 100},  // "one two" / "three four"
        {"abcdefghijklmno", 2, 100},     // no space: cut at ten glyphs
        {"ten chars! more", 2, 100},     // exactly fits, then wraps
    };
    for (const Case& c : cases) {
        l->text = c.text;
        auto lay = l->LayOut();
        EXPECT_EQ(lay.lines, c.lines) << c.text;
        EXPECT_FLOAT_EQ(lay.size.x, c.width) << c.text;
        // The preferred height for a given width must agree with the real layout: two lines at
        // size 20 are 48 high.
        EXPECT_FLOAT_EQ(l->GetPreferredValues(100).y, c.lines * 24.0f) << c.text;
    }
    // Without wrapping, 18 glyphs stay on one line although their 180 pixels exceed the
    // rectangle's 100.
    l->wordWrap = false;
    l->text = "one two three four";
    EXPECT_EQ(l->LayOut().lines, 1);
}

// The rectangle spans -50 to 50 on both axes. Upper alignment puts the block's bottom at 50 - 24 =
// 26, centring puts it at -12, and right alignment starts the text at 50 - 20 = 30.
TEST_F(UiTest, AlignmentPlacesTheTextBlockInTheRectangle) {
    auto* l = UiFactory::CreateLabel(e, "L", root, "ab", {100, 100});
    l->fontSize = 20;  // block 20 x 24 in a 100 x 100 rectangle centred on its pivot
    struct Case {
        engine::TextAnchor a;
        float x, y;  // first glyph's lower-left corner in local space
    };
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, -50, 26},
        {engine::TextAnchor::MiddleCenter, -10, -12},
        {engine::TextAnchor::LowerRight, 30, -50},
        {engine::TextAnchor::UpperCenter, -10, 26},
    };
    for (const Case& c : cases) {
        l->alignment = c.a;
        auto lay = l->LayOut();
        ASSERT_EQ(lay.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(lay.glyphs[0].box.x, c.x) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(lay.glyphs[0].box.y, c.y) << static_cast<int>(c.a);
    }
}

TEST_F(UiTest, LinkHitTestingFindsTheLinkUnderAPoint) {
    auto* l = UiFactory::CreateLabel(e, "Terms", root,
                                     "read <link=\"https://x.example/terms\">terms</link> now", {1000, 100});
    l->fontSize = 20;  // glyphs 10 wide; "read " is 5 glyphs, the link covers glyphs 5..9
    l->alignment = engine::TextAnchor::MiddleLeft;
    // Local x of glyph k's centre: -500 + 10k + 5.
    EXPECT_EQ(l->FindLinkAt({-500 + 10 * 6 + 5, 0}), 0);
    EXPECT_EQ(l->FindLinkAt({-500 + 10 * 2 + 5, 0}), -1);
    EXPECT_EQ(l->FindLinkAt({-500 + 10 * 12 + 5, 0}), -1);
    // The single line is 24 high and centred, so it reaches only 12 above the middle; y 30 misses
    // although x is over the link.
    EXPECT_EQ(l->FindLinkAt({-500 + 10 * 6 + 5, 30}), -1) << "above the line";
    // The same through canvas pixels: the label is centred on the canvas.
    EXPECT_EQ(l->FindIntersectingLink(At(-500 + 65, 0), nullptr), 0);
    EXPECT_EQ(l->LinkId(0), "https://x.example/terms");
    EXPECT_EQ(l->LinkId(3), "");
}

// The engine takes ownership of the installed metrics. Three glyphs at size 10 then measure 3 x 10
// wide and 2 x 10 high, where the defaults would give 15 x 12.
TEST_F(UiTest, InstalledMetricsReplaceTheFixedOnes) {
    struct Wide : engine::FontMetrics {
        float Advance(char32_t, float size) const override { return size; }
        float LineHeight(float size) const override { return size * 2; }
    };
    engine::FontMetrics::Install(e, std::make_unique<Wide>());
    auto* l = UiFactory::CreateLabel(e, "L", root, "abc", {1000, 100});
    l->fontSize = 10;
    EXPECT_EQ(l->GetPreferredValues(), glm::vec2(30, 20));
}

}  // namespace uitest
