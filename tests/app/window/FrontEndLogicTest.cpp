#ifdef REHEARSAL_HAS_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/window/AudioOutput.h"
#include "app/window/FontCache.h"
#include "app/window/FramePacer.h"
#include "app/window/WindowFontMetrics.h"

using app::FramePacer;

namespace {

TEST(FramePacerTest, TheTargetFrameRateBecomesAPeriodWithSixtyAsTheDefault) {
    const std::pair<int, double> cases[] = {
        {-1, 1.0 / 60}, {0, 1.0 / 60},    {-30, 1.0 / 60},     {60, 1.0 / 60},
        {30, 1.0 / 30}, {120, 1.0 / 120}, {100000, 1.0 / 240},
    };
    for (auto [rate, period] : cases) EXPECT_DOUBLE_EQ(FramePacer::TargetPeriod(rate), period) << rate;
}

TEST(FramePacerTest, DeadlinesKeepTheirRhythmAndRestartAfterAStall) {
    using namespace std::chrono;
    FramePacer::Clock::time_point t0{};
    const double period = 1.0 / 30;
    auto step = duration_cast<FramePacer::Clock::duration>(duration<double>(period));
    // On time (or a little late): the next deadline is one period on, so lateness is made up.
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + milliseconds(5), period), t0 + step);
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + milliseconds(40), period), t0 + step);
    // Far behind (a stall): start afresh instead of racing through catch-up frames.
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + seconds(2), period), t0 + seconds(2) + step);
}

TEST(FramePacerTest, FrameTimesHandedToTheGameAreCappedAndNeverNegative) {
    EXPECT_FLOAT_EQ(FramePacer::ClampFrameTime(1.0 / 60), 1.0f / 60);
    EXPECT_FLOAT_EQ(FramePacer::ClampFrameTime(5.0), 0.1f);
    EXPECT_FLOAT_EQ(FramePacer::ClampFrameTime(-1.0), 0.0f);
    EXPECT_FLOAT_EQ(FramePacer::ClampFrameTime(std::numeric_limits<double>::quiet_NaN()), 0.0f);
}

TEST(AudioOutputTest, SamplesAreClippedToTheDevicesRange) {
    float s[] = {0.5f,   1.5f,
                 -3.0f,  std::numeric_limits<float>::quiet_NaN(),
                 -0.25f, std::numeric_limits<float>::infinity()};
    app::AudioOutput::Clip(s, 6);
    const float expected[] = {0.5f, 1.0f, -1.0f, 0.0f, -0.25f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i], expected[i]) << i;
}

TEST(FontCacheTest, Utf8DecodesAndBrokenBytesBecomeReplacementCharacters) {
    using V = std::vector<uint32_t>;
    const std::pair<std::string, V> cases[] = {
        {"Ab", V{'A', 'b'}},
        {"\xC3\xA9", V{0xE9}},             // é
        {"\xE2\x82\xAC", V{0x20AC}},       // €
        {"\xF0\x9F\x92\xAA", V{0x1F4AA}},  // an emoji
        {"\xFF"
         "A",
         V{0xFFFD, 'A'}},  // not a lead byte
        {"\xE2\x82"
         "A",
         V{0xFFFD, 'A'}},                 // cut short, text goes on
        {"\xE2\x82", V{0xFFFD}},          // cut off at the end
        {"\xC0\xAF", V{0xFFFD}},          // overlong '/'
        {"\xED\xA0\x80", V{0xFFFD}},      // a lone surrogate
        {"\xF4\x90\x80\x80", V{0xFFFD}},  // past U+10FFFF
        {"", V{}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(app::FontCache::DecodeUtf8(text), expected) << text;
}

TEST(WindowFontMetricsTest, LabelsAreMeasuredWithTheRealFontAtAnySize) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    app::FontCache fonts;
    std::string error;
    if (!fonts.Open(path, error)) GTEST_SKIP() << error;
    app::WindowFontMetrics metrics(fonts);
    // A proportional font: a wide letter is wider than a narrow one, unlike the fixed headless metrics.
    EXPECT_GT(metrics.Advance(U'W', 40), metrics.Advance(U'i', 40) * 2);
    // Measured once, scaled with the size.
    EXPECT_NEAR(metrics.Advance(U'W', 80), 2 * metrics.Advance(U'W', 40), 1e-3f);
    EXPECT_NEAR(metrics.LineHeight(72), 3 * metrics.LineHeight(24), 1e-3f);
    EXPECT_GT(metrics.LineHeight(24), 24.0f);
    // A character the font lacks still takes room (its replacement's).
    EXPECT_GT(metrics.Advance(U'\U0001F4AA', 40), 0.0f);
}

// One face serves every size: what a size measures does not depend on the sizes used before it.
TEST(FontCacheTest, EachSizeMeasuresAsAFontOpenedAtThatSize) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    app::FontCache shared;
    std::string error;
    if (!shared.Open(path, error)) GTEST_SKIP() << error;
    for (int size : {12, 100, 40, 13, 256}) {
        app::FontCache fresh;
        ASSERT_TRUE(fresh.Open(path, error));
        EXPECT_EQ(shared.Kerning('A', 'V', size), fresh.Kerning('A', 'V', size)) << size;
        EXPECT_EQ(shared.Advance('W', size), fresh.Advance('W', size)) << size;
        EXPECT_EQ(shared.Ascent(size), fresh.Ascent(size)) << size;
        EXPECT_EQ(shared.LineHeight(size), fresh.LineHeight(size)) << size;
    }
    EXPECT_LT(shared.Kerning('A', 'V', 100), 0);  // the pair is really kerned
}

TEST(FontCacheTest, AMissingFontIsReportedAndMeasuresNothing) {
    app::FontCache fonts;
    std::string error;
    EXPECT_FALSE(fonts.Open("/no/such/font.ttf", error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
    EXPECT_FALSE(fonts.IsOpen());
    EXPECT_EQ(fonts.Advance('A', 20), 0);
}

}  // namespace
#endif
