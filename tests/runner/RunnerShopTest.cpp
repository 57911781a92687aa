/*
 * These tests drive the hub's shop through debug visit and judge the result by the saves printed
 * before and after a purchase. A second run on the same data folder then shows what was really
 * stored, so the folder must not be removed between the two runs.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {
bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}
}  // namespace

TEST(RunnerShop, AWeaponTierBoughtAtTheSmithIsSavedWithItsGemsAndSurvivesARestart) {
    auto dir = FreshDir("shop-weapon");
    RunResult r =
        RunHeadless(dir,
                    "until scene Gameplay 30\nwait 1\nprint save\ndebug visit weaponsmith\n"
                    "until panel PopupWeaponShop 30\nprint text NewLvText\ntap BtnUpgrade\nprint save\n",
                    {"--save", Fixture("gems_hub.json")});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    // The label printed just before the tap splits the output: the first save lies before LV.2 and
    // the second after it, so each value can be checked on its own side of the purchase.
    const size_t second = r.out.find("LV.2");
    ASSERT_NE(second, std::string::npos) << r.out;
    const std::string before = r.out.substr(0, second), after = r.out.substr(second);
    EXPECT_TRUE(Has(before, "\"gem\":50")) << before;
    EXPECT_TRUE(Has(before, "\"weapon\":{\"currentSelectedIndex\":0")) << before;
    // The tier costs 15 gems here, 50 down to 35, and moves the selected index from 0 to 1.
    EXPECT_TRUE(Has(after, "\"gem\":35")) << after;
    EXPECT_TRUE(Has(after, "\"weapon\":{\"currentSelectedIndex\":1")) << after;
    EXPECT_TRUE(Has(after, "\"multiplierWeapon\":1.15")) << after;

    // No --save this time, so the values have to come from the data folder.
    RunResult again = RunHeadless(dir, "until scene Gameplay 30\nprint save\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(Has(again.out, "\"gem\":35")) << again.out;
    EXPECT_TRUE(Has(again.out, "\"weapon\":{\"currentSelectedIndex\":1")) << again.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerShop, VisitingAStationOutsideTheHubIsRefused) {
    auto dir = FreshDir("shop-visit");
    // Without a fixture the run starts in Wave1 and not in the hub, which is what makes the visit
    // fail.
    RunResult r = RunHeadless(dir, "until scene Wave1 30\ndebug visit weaponsmith\n");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_TRUE(Has(r.err, "debug visit needs the hub")) << r.err;
    RunResult bad = RunHeadless(dir, "debug visit forge\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Has(bad.err, "usage: debug")) << bad.err;
    std::filesystem::remove_all(dir);
}
