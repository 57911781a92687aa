/*
 * Tests the frame time summary twice: directly on `app::FrameTimes` with known durations, then
 * through the `print frametime` command, where real durations vary and only their shape and order
 * can be checked. In both, taking a summary also empties the collection.
 */
#include <gtest/gtest.h>

#include <regex>

#include "RunnerHarness.h"
#include "app/headless/FrameTimes.h"

using namespace runner_test;

TEST(FrameTimes, PercentilesAndTheSlowestFrameOfWhatWasAddedSinceTheLastTake) {
    app::FrameTimes times;
    // 1..100 ms in a shuffled order; the slowest (100 ms) was frame 1037.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so the 100 steps give each value from 1 to 100 exactly once.
        // The percentiles are therefore known (50 and 99), and a `Take` that relied on the order
        // of arrival would fail.
        const int ms = (i * 37) % 100 + 1;
        times.Add(ms, 1000 + i);
    }
    const auto s = times.Take();
    EXPECT_EQ(s.frames, 100u);
    EXPECT_DOUBLE_EQ(s.p50, 50);
    EXPECT_DOUBLE_EQ(s.p99, 99);
    EXPECT_DOUBLE_EQ(s.max, 100);
    EXPECT_EQ(s.maxFrame, 1000 + 27);  // (27 * 37) % 100 + 1 == 100
    EXPECT_EQ(times.Take().frames, 0u) << "each take starts afresh";
    EXPECT_EQ(app::FrameTimes::Describe(s),
              "frametime frames 100 p50 50.000 ms p99 99.000 ms max 100.000 ms at frame 1027");
}

TEST(Runner, PrintFrametimeSummarisesTheFramesSinceTheLastCall) {
    auto dir = FreshDir("frametime");
    // The first print discards the frames of start-up, so the second covers exactly the 120
    // requested.
    RunResult r = RunHeadless(dir, "print frametime\nframes 120\nprint frametime\nprint frametime\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u) << r.out;
    const std::regex shape(
        R"(frametime frames (\d+) p50 ([0-9.]+) ms p99 ([0-9.]+) ms max ([0-9.]+) ms at frame (\d+))");
    // `m` points into the string it matched, so `lines` must outlive it, and the numbers are read
    // out before `m` is reused for the next line.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, shape)) << lines[1];
    EXPECT_EQ(m[1], "120");
    const double p50 = std::stod(m[2]), p99 = std::stod(m[3]), max = std::stod(m[4]);
    EXPECT_LE(p50, p99);
    EXPECT_LE(p99, max);
    EXPECT_GT(max, 0);
    ASSERT_TRUE(std::regex_match(lines[2], m, shape)) << lines[2];
    EXPECT_EQ(m[1], "0") << "the frames were taken by the call before";
    std::filesystem::remove_all(dir);
}
