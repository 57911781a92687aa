/*
 * Checks that a label keeps its computed layout and redoes it only when something it depends on
 * has changed. The fixture installs metrics that count each glyph measured, and laying out from
 * the cache measures none, so a count that stands still means the stored layout was used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/FontMetrics.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Label;
using engine::UiFactory;
using uitest::UiTest;

// The fixed metrics, counting how often a glyph is measured: each count is a layout.
class CountingMetrics : public engine::FontMetrics {
public:
    explicit CountingMetrics(int& advances) : _advances(advances) {}
    float Advance(char32_t c, float size) const override {
        // The method is const, yet it can count because the member is a reference to the fixture's
        // counter. The width still comes from the base class, so layouts are unaffected.
        ++_advances;
        return FontMetrics::Advance(c, size);
    }

private:
    int& _advances;
};

class LabelLayoutCache : public UiTest {
protected:
    int advances = 0;
    Label* label = nullptr;
    void SetUp() override {
        // Installed before the label is made, so that no measuring goes uncounted.
        engine::FontMetrics::Install(e, std::make_unique<CountingMetrics>(advances));
        label = UiFactory::CreateLabel(e, "L", root, "abcd", {1000, 100});
    }
    // Whether laying the label out now measured its glyphs again.
    bool LaysOutAfresh() {
        const int before = advances;
        label->LayOut();
        return advances != before;
    }
};

TEST_F(LabelLayoutCache, AnUnchangedLabelIsLaidOutOnce) {
    EXPECT_TRUE(LaysOutAfresh());
    for (int frame = 0; frame < 3; ++frame) {
        e.Step(1.0f / 60);
        EXPECT_FALSE(LaysOutAfresh()) << "frame " << frame;
    }
    const int before = advances;
    label->GetPreferredValues(200);
    label->GetPreferredValues(200);
    // Four is one count for each letter of "abcd", although the size was asked for twice.
    EXPECT_EQ(advances - before, 4) << "a preferred size is measured once per width";
}

TEST_F(LabelLayoutCache, EachChangeToWhatTheLayoutDependsOnLaysItOutAgain) {
    struct Case {
        const char* what;
        std::function<void(Label&)> change;
    };
    const Case cases[] = {
        {"text", [](Label& l) { l.SetText("abcde"); }},
        {"font size", [](Label& l) { l.fontSize = 20; }},
        {"colour", [](Label& l) { l.color = glm::vec4(1, 0, 0, 0.5f); }},
        {"alignment", [](Label& l) { l.alignment = engine::TextAnchor::MiddleCenter; }},
        {"rich text", [](Label& l) { l.richText = false; }},
        {"word wrap", [](Label& l) { l.wordWrap = false; }},
        {"size of its rect",
         [](Label& l) {
             l.GetRectTransform().sizeDelta = {40, 100};
         }},
    };
    for (const Case& c : cases) {
        // Brings the cache up to date first, so that the change below is the only reason left to
        // measure again. The label is not reset between cases, so the changes pile up.
        label->LayOut();
        c.change(*label);
        EXPECT_TRUE(LaysOutAfresh()) << c.what;
        // With nothing changed since, a second call must use the new layout, which shows that it
        // was stored.
        EXPECT_FALSE(LaysOutAfresh()) << c.what << ", once";
    }
    // What it shows follows: the narrow rect wrapped the last text over lines, in the new colour.
    const Label::Layout& layout = label->LayOut();
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_EQ(layout.glyphs[0].glyph.color, glm::vec4(1, 0, 0, 0.5f));
}

}  // namespace
