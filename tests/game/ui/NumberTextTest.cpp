#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PanelFixture.h"
#include "content/config/ConfigLoader.h"
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"
#include "game/core/ui/RichTextLinkHandler.h"
#include "game/core/ui/TextDamage.h"
#include "game/core/ui/TextSizer.h"
#include "game/core/ui/Wing.h"

namespace paneltest {
using game::Context;

TEST(CompactString, ShortFormsWithTheSuffixesKMBT) {
    const std::vector<std::string> kmbt{"K", "M", "B", "T"};
    struct Case {
        double value;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A suffix starts just above its power of 1000, so 1000 stays "1000" and 1e6 is "1000K".
    // Decimals shrink as the number grows: 1.23K, 12.34K, 123K. The ties 1.235 and 12.345 go to
    // the even digit, 1.24 and 12.34. Past the last suffix the division by 1000 goes on, so 1.5e15
    // reads "1.5T". Negative numbers are rounded but not shortened, and -0.4 gives "0" without a
    // sign.
    const Case cases[] = {
        {0.4, "0"},          {1, "1"},
        {-0.4, "0"},         {1.5, "2"},
        {999, "999"},        {999.5, "1000"},
        {1000, "1000"},      {1001, "1K"},
        {1234, "1.23K"},     {1235, "1.24K"},
        {12345, "12.34K"},   {99999, "100K"},
        {123456, "123K"},    {999999, "1000K"},
        {1000000, "1000K"},  {1234567, "1.23M"},
        {9999999, "10M"},    {12345678, "12.35M"},
        {1e9, "1000M"},      {2.5e9, "2.5B"},
        {1.5e12, "1.5T"},    {1.5e15, "1.5T"},
        {1e300, "1T"},       {-1234, "-1234"},
        {-1e7, "-10000000"}, {inf, "Infinity"},
        {-inf, "-Infinity"}, {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(Context::CompactString(c.value, kmbt), c.text) << c.value;
}

TEST(CompactString, ShortAndMissingSuffixLists) {
    // 1234567 is divided twice to 1.23, but the list has one entry, so that entry stands for both
    // steps.
    EXPECT_EQ(Context::CompactString(1234567, {"k"}), "1.23k") << "the last suffix is reused";
    EXPECT_EQ(Context::CompactString(1234567, {}), "1234567") << "no suffixes: the whole number";
    EXPECT_EQ(Context::CompactString(1.5e15, {"K", "M", "B", "T", "aa"}), "1.5aa");
}

TEST(CompactString, TheOneArgumentFormReadsTheConfiguredSuffixes) {
    engine::Engine e;
    // Must come before EnsureLoaded, which fills the suffix list that the short form reads.
    EXPECT_EQ(Context::CompactString(1234), "1234") << "nothing configured: whole numbers";
    game::ConfigLoader::EnsureLoaded();
    const auto& suffixes = game::ConfigManager::Instance()->currency;
    ASSERT_GE(suffixes.size(), 5u);
    EXPECT_EQ(Context::CompactString(1234), "1.23" + suffixes[0]);
    EXPECT_EQ(Context::CompactString(1.5e15), "1.5" + suffixes[4]);
}

TEST(ResetStateTransform, PutsATransformBackToRest) {
    engine::Engine e;
    auto& t = e.CreateGameObject("Number")->GetTransform();
    // Disturbs position, scale and rotation together, so each reset below has to restore the three
    // of them anew.
    auto mess = [&] {
        t.localPosition = {1, 2, 3};
        t.localScale = {4, 4, 4};
        t.SetEulerAngles({10, 20, 30});
    };
    mess();
    Context::ResetStateTransform(t);
    EXPECT_EQ(t.localPosition, glm::vec3(0));
    EXPECT_EQ(t.localScale, glm::vec3(1));
    EXPECT_EQ(t.localRotation, glm::quat(1, 0, 0, 0));
    mess();
    // The optional arguments are the scale and then the position. The rotation goes back to
    // identity in each of the three calls.
    Context::ResetStateTransform(t, {2, 2, 2});
    EXPECT_EQ(t.localScale, glm::vec3(2));
    EXPECT_EQ(t.localPosition, glm::vec3(0));
    mess();
    Context::ResetStateTransform(t, {3, 3, 3}, {5, 6, 7});
    EXPECT_EQ(t.localPosition, glm::vec3(5, 6, 7));
    EXPECT_EQ(t.localRotation, glm::quat(1, 0, 0, 0));
}

TEST(TextDamageNumber, InitSetsTheLabelAndAReusedNumberStartsWhereItFirstStood) {
    engine::Engine e;
    auto* go = e.CreateGameObject("Damage");
    auto* label = engine::UiFactory::CreateLabel(e, "Text", go, "");
    auto* td = go->AddComponent<game::TextDamage>();
    td->txt = engine::Ref<engine::Label>(label);
    // The label is assigned after the component was added, so switching the object off and on
    // takes it through enabling again with `txt` in place.
    go->SetActive(false);
    go->SetActive(true);
    td->Init(48, Context::CompactString(1234, {"K"}));
    EXPECT_EQ(label->text, "1.23K");
    EXPECT_FLOAT_EQ(label->fontSize, 48);
    glm::vec3 start = label->GetTransform().GetPosition();
    label->GetTransform().localPosition.y += 150;  // floated up
    // Switching off is what puts the number back. The position is checked while the object is
    // still inactive, before any reuse.
    go->SetActive(false);
    EXPECT_EQ(label->GetTransform().GetPosition(), start);
}

class LinkTest : public PanelTest {
protected:
    engine::Label* label = nullptr;
    void SetUp() override {
        label =
            engine::UiFactory::CreateLabel(e, "Terms", &gui->root.Get()->GetGameObject(), "", {1000, 100});
        label->fontSize = 20;  // glyphs 10 wide
        label->alignment = engine::TextAnchor::MiddleLeft;
        label->GetGameObject().AddComponent<game::RichTextLinkHandler>();
    }
    // Taps the first glyph of the label's first link ("<link=id>L</link>" at glyph 0).
    void TapLink(const std::string& id) {
        label->text = "<link=\"" + id + "\">L</link> and more";
        // The label is 1000 wide and centred on x = 540, so its left edge is at 40; 5 more is the
        // middle of the first glyph. The link tags take up no width.
        glm::vec2 p{540 - 500 + 5, 960};
        auto& es = engine::EventSystem::Of(e);
        es.PointerDown(p);
        es.PointerUp(p);
    }
};

TEST_F(LinkTest, OnlyWebAddressesOpenAndOnlyThroughThePlatform) {
    struct Case {
        const char* id;
        const char* opened;  // nothing when refused
    };
    const Case cases[] = {
        {"https://www.quorvane.example/privacy", "https://www.quorvane.example/privacy"},
        {"http://www.quorvane.example", "http://www.quorvane.example"},
        {"www.quorvane.example/terms", "https://www.quorvane.example/terms"},
        {"https://quorvane.example", nullptr},  // no "www": not one of the game's web links
        {"file:///etc/www/passwd", nullptr},
        {"javascript:alert('www')", nullptr},
        {"www.a.example; rm -rf ~", nullptr},
        {"https://www.a.example/\nx", nullptr},
        {"tel:www", nullptr},
    };
    for (const Case& c : cases) {
        // The list of opened addresses grows from case to case, so each case compares with the
        // length just before its own tap.
        size_t before = e.GetPlatform().OpenedUrls().size();
        TapLink(c.id);
        const auto& opened = e.GetPlatform().OpenedUrls();
        if (c.opened) {
            // An ASSERT, because the next line reads the last element and needs the list not to be
            // empty.
            ASSERT_EQ(opened.size(), before + 1) << c.id;
            EXPECT_EQ(opened.back(), c.opened) << c.id;
        } else {
            EXPECT_EQ(opened.size(), before) << c.id;
        }
    }
    // A tap beside the link opens nothing.
    label->text = "<link=\"https://www.a.example\">L</link> and more";
    size_t before = e.GetPlatform().OpenedUrls().size();
    // 65 from the left edge falls on the seventh glyph, the "m" of "more", well clear of the
    // single linked glyph.
    glm::vec2 p{540 - 500 + 65, 960};
    engine::EventSystem::Of(e).PointerDown(p);
    engine::EventSystem::Of(e).PointerUp(p);
    EXPECT_EQ(e.GetPlatform().OpenedUrls().size(), before);
}

TEST(WingSpin, TurnsAboutItsLeftAxisWithScaledTime) {
    engine::Engine e;
    auto* wing = e.CreateGameObject("Wing")->AddComponent<game::Wing>();
    e.StepFrames(60);
    glm::vec3 fwd = wing->GetTransform().Forward();
    // 45 degrees about -X tilts forward (+Z) up towards +Y.
    EXPECT_NEAR(fwd.y, std::sin(glm::radians(45.0f - 45.0f / 60)), 0.02f);
    EXPECT_NEAR(fwd.x, 0, 1e-5);
    // With time stopped the rotation must stay exactly the same, so it is compared without a
    // tolerance.
    e.SetTimeScale(0);
    glm::quat before = wing->GetTransform().localRotation;
    e.StepFrames(30);
    EXPECT_EQ(wing->GetTransform().localRotation, before);
}

TEST(TextSizerFit, GrowsWithTheTextWithinItsLimitsOnTheChosenAxes) {
    engine::Engine e;
    auto* canvas = engine::UiFactory::CreateCanvas(e, "Canvas");
    auto* label = engine::UiFactory::CreateLabel(e, "Bubble", &canvas->GetGameObject(), "hello", {50, 50});
    label->fontSize = 20;  // 10 per glyph, 24 per line
    auto* sizer = label->GetGameObject().AddComponent<game::TextSizer>();
    sizer->Text = engine::Ref<engine::Label>(label);
    sizer->Padding = {10, 6};
    sizer->MaxSize = {100, 1000};
    struct Case {
        const char* text;
        game::TextSizer::Mode axes;
        glm::vec2 size;
    };
    // The order matters, because an axis that is not controlled keeps its size from the case
    // before. "hello" is 5 * 10 + 10 = 60 wide and 24 + 6 = 30 high. The wrapped text is 90 + 10
    // wide and 2 * 24 + 6 = 54 high, and that 54 stays through the last two cases.
    const Case cases[] = {
        {"hello", game::TextSizer::Mode::Both, {60, 30}},
        {"abcd efgh ijkl", game::TextSizer::Mode::Both, {100, 54}},  // wrapped at the 100 maximum: two lines
        {"hi", game::TextSizer::Mode::Horizontal, {30, 54}},
        {"a much longer text", game::TextSizer::Mode::None, {30, 54}},
    };
    for (const Case& c : cases) {
        label->text = c.text;
        sizer->ControlAxes = c.axes;
        e.StepFrames(1);
        EXPECT_NEAR(label->GetRectTransform().GetSize().x, c.size.x, 1e-3) << c.text;
        EXPECT_NEAR(label->GetRectTransform().GetSize().y, c.size.y, 1e-3) << c.text;
    }
    sizer->ControlAxes = game::TextSizer::Mode::Both;
    // The minimum of 200 is above the maximum of 100 and wins. The padding of 10 comes on top of
    // the limit, which gives 210.
    sizer->MinSize = {200, 0};
    // The text is unchanged this time and only the limits differ, so the new fit is asked for
    // directly.
    sizer->Refresh();
    e.StepFrames(1);
    EXPECT_NEAR(label->GetRectTransform().GetSize().x, 210, 1e-3) << "raised to the minimum";
}

}  // namespace paneltest
