/*
 * Drives the widgets through the same routes a player uses: pointer, wheel, key and text events,
 * or taps by name. Results are read back from values, events and world rectangles. Positions
 * passed through At are relative to the canvas centre at (540, 960). Where a layout or a caption
 * is refreshed by the frame loop, the test steps a frame before looking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
using engine::UiFactory;
using engine::UiQueryStatus;

namespace {
// Shoelace formula: sums the cross product of each edge's end points and halves it, with the
// modulo closing the last edge. The result is positive for counter-clockwise corners, so a
// positive area also confirms the winding. The unit square from (0, 0) gives 0 + 1 + 1 + 0 = 2,
// halved to 1. An empty list gives 0.
float PolygonArea(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}
}  // namespace

// Runs each fill method with four origins, both directions and seven amounts, 280 combinations in
// all, on a rectangle of 200 x 100 = 20000.
TEST_F(UiTest, FilledImagesShowTheirFillAmountOfTheRectangle) {
    auto* img = UiFactory::CreateImage(e, "Fill", root, {200, 100});
    img->type = engine::Image::Type::Filled;
    using M = engine::Image::FillMethod;
    for (M m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float f : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.9f, 1.0f}) {
                    img->fillMethod = m;
                    img->fillOrigin = origin;
                    img->fillClockwise = cw;
                    img->SetFillAmount(f);
                    auto poly = img->VisiblePolygon();
                    float area = poly.empty() ? 0 : PolygonArea(poly);
                    // Radial fills sweep angles, not area, except where the sweep is symmetric.
                    bool symmetric = f == 0.5f && (m == M::Radial180 || m == M::Radial360);
                    // Linear fills, the two ends and the symmetric halves have an exact area, such
                    // as 2000 for a horizontal fill of 0.1. For the others only a partial cover
                    // can be expected.
                    if (m == M::Horizontal || m == M::Vertical || f == 0 || f == 1 || symmetric) {
                        EXPECT_NEAR(area, 20000 * f, 1.0f)
                            << static_cast<int>(m) << " " << origin << " " << f;
                    } else {
                        EXPECT_GT(area, 0) << static_cast<int>(m) << " " << origin << " " << f;
                        EXPECT_LT(area, 20000) << static_cast<int>(m) << " " << origin << " " << f;
                    }
                    // The fill must be cut off at the rectangle's edges; the extra 0.01 allows for
                    // rounding.
                    for (glm::vec2 p : poly) {
                        EXPECT_GE(p.x, -100.01f);
                        EXPECT_LE(p.x, 100.01f);
                        EXPECT_GE(p.y, -50.01f);
                        EXPECT_LE(p.y, 50.01f);
                    }
                }
    // A square's radial fill from the bottom: a quarter covers exactly a quarter of it.
    img->GetRectTransform().sizeDelta = {100, 100};
    img->fillMethod = M::Radial360;
    img->fillOrigin = 0;
    img->fillClockwise = true;
    img->SetFillAmount(0.25f);
    auto poly = img->VisiblePolygon();
    EXPECT_NEAR(PolygonArea(poly), 2500, 0.5f);
    // Clockwise from the bottom: the quarter is the lower-left one.
    for (glm::vec2 p : poly) EXPECT_LE(p.x, 0.01f);
    img->SetFillAmount(7);
    EXPECT_FLOAT_EQ(img->GetFillAmount(), 1);
}

// The slider is 400 wide and centred, so its track runs from -200 to 200 and its default range is
// 0 to 1.
TEST_F(UiTest, SliderClampsSnapsAndFollowsThePointer) {
    auto* s = UiFactory::CreateSlider(e, "Volume", root, {400, 40});
    int changes = 0;
    float last = -1;
    s->onValueChanged.AddListener([&](float v) {
        ++changes;
        last = v;
    });
    s->SetValue(0.25f);
    EXPECT_EQ(changes, 1);
    s->SetValue(0.25f);
    EXPECT_EQ(changes, 1) << "no change, no event";
    s->SetValue(5);
    EXPECT_FLOAT_EQ(s->GetValue(), 1);
    // NaN would pass through an ordinary comparison-based clamp, so it has to be ignored: the
    // value stays 1 and no event is sent.
    s->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s->GetValue(), 1);
    s->SetValueWithoutNotify(0.5f);
    // Only the first 0.25 and the 5 clamped to 1 were reported; the repeat, the NaN and the silent
    // set were not.
    EXPECT_EQ(changes, 2);
    auto& fill = *s->fillRect.Get();
    // The fill follows the value through its right anchor, here half of 400.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
    EXPECT_NEAR(fill.GetWorldRect().width, 200, 1e-3);

    // Pressing at three quarters of its length and dragging to the left end.
    events.PointerDown(At(100, 0));
    // (100 + 200) / 400 = 0.75. The drag then ends 100 pixels beyond the left end and is clamped
    // to 0.
    EXPECT_NEAR(s->GetValue(), 0.75f, 1e-4);
    events.PointerMove(At(-300, 0));
    EXPECT_NEAR(s->GetValue(), 0.0f, 1e-4);
    events.PointerUp(At(-300, 0));
    EXPECT_NEAR(last, 0.0f, 1e-4);

    // The range has to grow first, or 3.6 would be clamped to 1 before rounding could be seen.
    s->maxValue = 10;
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->GetValue(), 4);
}

// Turning one toggle on switches the other in its group off, and the check mark follows the state.
TEST_F(UiTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* groupObj = UiFactory::CreateObject(e, "Tabs", root, {600, 100});
    auto* group = groupObj->AddComponent<engine::ToggleGroup>();
    auto* a = UiFactory::CreateToggle(e, "A", groupObj, {60, 60}, {-200, 0});
    auto* b = UiFactory::CreateToggle(e, "B", groupObj, {60, 60}, {200, 0});
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    EXPECT_TRUE(a->graphic.Get()->IsEnabled()) << "the check mark shows while on";
    EXPECT_EQ(query.Tap("B"), UiQueryStatus::Ok);
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(a->graphic.Get()->IsEnabled());
    EXPECT_EQ(query.Tap("B"), UiQueryStatus::Ok);
    EXPECT_TRUE(b->IsOn()) << "the only toggle on stays on";
    // Only with this flag may a tap leave the group with nothing on; the same tap on B was ignored
    // just before.
    group->allowSwitchOff = true;
    EXPECT_EQ(query.Tap("B"), UiQueryStatus::Ok);
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

// The listener sees the option's index, not its text. List entries are named from index and text,
// which is how the query reaches them.
TEST_F(UiTest, DropdownOpensAListAboveEverythingAndTakesTheChosenOption) {
    auto* d = UiFactory::CreateDropdown(e, "Quality", root, {300, 60}, {0, 300});
    d->AddOptions({"Low", "Medium", "High"});
    int chosen = -1;
    d->onValueChanged.AddListener([&](int v) { chosen = v; });
    e.StepFrames(1);
    EXPECT_EQ(d->captionText.Get()->text, "Low");
    // Something drawn later over where the list will open.
    UiFactory::CreateImage(e, "Banner", root, {1080, 400}, {0, 0});

    ASSERT_EQ(query.Tap("Quality"), UiQueryStatus::Ok);
    ASSERT_TRUE(d->IsExpanded());
    EXPECT_EQ(query.Tap("Item 2: High"), UiQueryStatus::Ok) << "the list draws above the banner";
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(d->captionText.Get()->text, "High");
    EXPECT_FALSE(d->IsExpanded());
    // Choosing closes the list at once as far as IsExpanded goes; its objects are checked for only
    // after a frame has passed.
    e.StepFrames(1);
    EXPECT_EQ(query.Check("Item 2: High"), UiQueryStatus::Missing);

    // Opened again, a press elsewhere closes it without a change.
    ASSERT_EQ(query.Tap("Quality"), UiQueryStatus::Ok);
    // Well below both the list and the banner, so the press counts as outside and the choice stays
    // at 2.
    Click(At(0, -800));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(chosen, 2);
}

// Text events go to the focused field only. Focus comes from a tap or from selecting the object,
// and a press elsewhere takes it away and reports the final text once through onEndEdit.
TEST_F(UiTest, InputFieldTakesFocusFiltersTextAndShowsTagsAsTyped) {
    auto* f = UiFactory::CreateInputField(e, "Name", root, "Enter a name");
    f->characterLimit = 12;
    std::string ended;
    f->onEndEdit.AddListener([&](std::string s) { ended = s; });
    e.StepFrames(1);
    EXPECT_TRUE(f->placeholder.Get()->IsEnabled());

    events.Text("ignored");  // nothing has focus yet
    EXPECT_EQ(f->GetText(), "");
    ASSERT_EQ(query.Tap("Name"), UiQueryStatus::Ok);
    ASSERT_TRUE(f->IsFocused());
    // The tags and name make 10 characters, the control character is dropped, and the space and a
    // reach the limit of 12. The limit counts characters, not bytes, as ë takes two bytes.
    events.Text("<b>Zoë</b>\x01 and more");
    EXPECT_EQ(f->GetText(), "<b>Zoë</b> a") << "control characters dropped, cut at 12 characters";
    // With rich text on, the label would hide the tags the user typed.
    EXPECT_FALSE(f->textComponent.Get()->richText);
    EXPECT_EQ(f->textComponent.Get()->PlainText(), "<b>Zoë</b> a");
    EXPECT_FALSE(f->placeholder.Get()->IsEnabled());
    events.Key(engine::UiKey::Backspace);
    EXPECT_EQ(f->GetText(), "<b>Zoë</b> ");

    // Pressing elsewhere ends the edit.
    Click(At(0, -900));
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ended, "<b>Zoë</b> ");
    events.Text("x");
    EXPECT_EQ(f->GetText(), "<b>Zoë</b> ");

    struct Case {
        engine::InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {engine::InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {engine::InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {engine::InputField::ContentType::Alphanumeric, "ab_c 9!", "abc9"},
    };
    // The text is cleared before each case so that nothing kept from the last one is in front of
    // the new input. A minus is kept only at the start and a decimal point only once.
    for (const Case& c : cases) {
        f->SetText("");
        f->contentType = c.type;
        events.SetSelected(&f->GetGameObject());
        events.Text(c.typed);
        EXPECT_EQ(f->GetText(), c.kept) << c.typed;
    }
}

// The view is 500 high and its content 910, which leaves 410 pixels to scroll. Normalized position
// 1 is the top of the list and 0 the end.
TEST_F(UiTest, ScrollViewLaysOutRowsOnDemandAndScrollsWithinItsContent) {
    auto* sv = UiFactory::CreateScrollView(e, "List", root, {400, 500});
    auto& content = *sv->content.Get();
    auto* layout = content.GetGameObject().GetComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding.top = 20;
    std::vector<engine::Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* row =
            UiFactory::CreateButton(e, "Row" + std::to_string(i), &content.GetGameObject(), {100, 80});
        row->GetGameObject().AddComponent<engine::LayoutElement>()->preferredHeight = 80;
        rows.push_back(row);
    }
    // Rebuilds now instead of at the end of a frame, so the positions can be read straight away.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // 20 + 10 x 80 + 9 x 10 = 910 high, rows at 90-pixel steps from the top.
    EXPECT_NEAR(content.GetSize().y, 910, 1e-3);
    // World y of a row's upper edge, the measure used below to see how far the list has moved.
    auto top = [&](int i) {
        return rows[static_cast<size_t>(i)]
            ->GetGameObject()
            .GetComponent<engine::RectTransform>()
            ->GetWorldRect()
            .Max()
            .y;
    };
    float viewTop = 960 + 250;
    EXPECT_NEAR(top(0), viewTop - 20, 1e-3);
    EXPECT_NEAR(top(3), viewTop - 20 - 270, 1e-3);
    // The rows were created 100 wide; the layout stretches them to the content's width.
    EXPECT_NEAR(rows[0]->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldRect().width, 400,
                1e-3);
    EXPECT_NEAR(sv->GetVerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_EQ(query.Check("Row9"), UiQueryStatus::Hidden) << "below the viewport";

    // Dragging up by 200 pixels moves the rows up; the press on the row turns into a drag.
    int clicks = 0;
    rows[2]->onClick.AddListener([&] { ++clicks; });
    // Centre of row 2: down from the view's top by the padding of 20, two steps of 90 and half a
    // row, which is 10 above the canvas centre.
    glm::vec2 from = At(0, 250 - 20 - 180 - 40);
    events.PointerDown(from);
    events.PointerMove(from + glm::vec2(0, 100));
    events.PointerMove(from + glm::vec2(0, 200));
    events.PointerUp(from + glm::vec2(0, 200));
    // Once the pointer has dragged the list, letting go must not click the row where the press
    // began.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(top(0), viewTop - 20 + 200, 1e-3);
    // Dragging far beyond the end stops at the last row.
    events.PointerDown(from);
    events.PointerMove(from + glm::vec2(0, 5000));
    events.PointerUp(from + glm::vec2(0, 5000));
    EXPECT_NEAR(sv->GetVerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(query.Check("Row9"), UiQueryStatus::Ok);
    sv->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(top(0), viewTop - 20, 1e-3);
    // The wheel scrolls down the list and stops at the top.
    events.Scroll(At(0, 0), {0, -50});
    EXPECT_NEAR(top(0), viewTop - 20 + 50, 1e-3);
    // Only 50 pixels lie above, so a turn of 500 is cut to that.
    events.Scroll(At(0, 0), {0, 500});
    EXPECT_NEAR(top(0), viewTop - 20, 1e-3);

    // Rows added later are placed at the end of the frame once the layout is marked dirty.
    auto* extra = UiFactory::CreateButton(e, "Row10", &content.GetGameObject(), {100, 80});
    extra->GetGameObject().AddComponent<engine::LayoutElement>()->preferredHeight = 80;
    layout->SetDirty();
    // The layout group and the fitter are both marked, as the new row changes the content's height
    // as well as the placing: 910 + 10 + 80 = 1000.
    content.GetGameObject().GetComponent<engine::ContentSizeFitter>()->SetDirty();
    e.StepFrames(1);
    EXPECT_NEAR(content.GetSize().y, 1000, 1e-3);
}

// A label's height depends on its width, so the layout has to wrap it at the column's 100 pixels
// before stacking. The first label takes two lines of 24, and the second starts 48 below the
// column's top at 1460.
TEST_F(UiTest, LayoutReadsLabelHeightsWrappedAtTheRowWidth) {
    auto* col = UiFactory::CreateObject(e, "Column", root, {100, 1000});
    auto* layout = col->AddComponent<engine::VerticalLayoutGroup>();
    auto* a = UiFactory::CreateLabel(e, "A", col, "one two three four");  // two lines at 20 px
    a->fontSize = 20;
    auto* b = UiFactory::CreateLabel(e, "B", col, "hi");
    b->fontSize = 20;
    auto* hidden = UiFactory::CreateLabel(e, "Gone", col, "x");
    // An inactive child takes no room: the preferred height is 48 + 24 = 72, without a third line.
    hidden->GetGameObject().SetActive(false);
    layout->Rebuild();
    EXPECT_NEAR(a->GetRectTransform().GetSize().y, 48, 1e-3);
    EXPECT_NEAR(b->GetRectTransform().GetWorldRect().Max().y, 960 + 500 - 48, 1e-3);
    EXPECT_NEAR(layout->PreferredHeight(), 72, 1e-3);
}

}  // namespace uitest
