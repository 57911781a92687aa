/*
 * The test visits the hub's wheel, spins it once and leaves, then judges the spin by the printed
 * save and the closing panel list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
// A hub save with the rename done, so nothing covers the wheel's popup.
std::string HubSave(const std::filesystem::path& dir) {
    auto path = dir / "hub_save.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // runner opens it.
    std::ofstream(path) << R"({"user":{"totalLv":4,"gem":50,"name":"Rex","firstRename":true}})";
    return path.string();
}
bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}
}  // namespace

TEST(RunnerWheel3d, VisitingTheHubWheelOpensItsPopupAndAFreeSpinIsPaidAndSaved) {
    auto dir = FreshDir("wheel3d-spin");
    // The save is printed 6 seconds after the tap, which gives the wheel time to land and pay.
    RunResult r = RunHeadless(dir,
                              "until scene Gameplay 30\nwait 1\ndebug visit luckywheel\n"
                              "until panel PopupLuckSpin 30\nprint text BtnSpin/Text\ntap BtnSpin\nwait 6\n"
                              "print save\ntap BtnBack\nwait 1\nprint panels\n",
                              {"--save", HubSave(dir)});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "Spin")) << r.out;
    // The prize is not fixed, so any total other than the starting 50 passes; the comma keeps 500
    // from matching.
    EXPECT_FALSE(Has(r.out, "\"gem\":50,")) << "the landed slice's gems are paid and saved\n" << r.out;
    // Only the start of the year is compared, since the time of the spin is not pinned by --now
    // here.
    EXPECT_FALSE(Has(r.out, "\"lastFreeSpinTime\":\"0001")) << r.out;
    std::filesystem::remove_all(dir);
}
