/*
 * Covers two timed rewards, the daily slots and the lucky wheel, by tapping them in a popup and
 * reading the printed saves. `Values` gathers one member from all saves in a run, so a single
 * script can show how a number develops from step to step.
 */
#include <gtest/gtest.h>

#include <regex>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {

// Every value of the integer member `key` in the printed saves, in order.
std::vector<int> Values(const std::string& out, const std::string& key) {
    std::vector<int> values;
    // The quotes around the key keep longer names that contain it from matching. Only whole digits
    // are captured, so a value such as 12.5 would be read as 12.
    std::regex member("\"" + key + "\":(-?[0-9]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), member); it != std::sregex_iterator(); ++it)
        values.push_back(std::stoi((*it)[1]));
    return values;
}

}  // namespace

TEST(RunnerMeta, TheDailySlotAdvancesOnceADayAndNotWhenTheClockGoesBack) {
    auto dir = FreshDir("meta-daily");
    // The second claim comes 23 hours after the first, so it is the calendar day that counts and
    // not a full 24 hours. Gems go from 5 to 15 and stay there once the clock returns to the 29th,
    // as does the claim count of 2.
    RunResult r = RunHeadless(dir,
                              "clock set 2026-12-29T10:00:00\nuntil scene Wave1 30\nwait 5\n"
                              "open PopupDailyReward\ntap Day1\nprint save\ntap BtnClose\nwait 1\n"
                              "clock set 2026-12-30T09:00:00\nopen PopupDailyReward\ntap Day2\nprint save\n"
                              "tap BtnClose\nwait 1\n"
                              "clock set 2026-12-29T12:00:00\nopen PopupDailyReward\nprint save\ntap Day3\n");
    // The last tap fails: the day after is not open on an earlier date.
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("cannot tap 'Day3': "), std::string::npos) << r.err;
    EXPECT_EQ(Values(r.out, "dailyRewardClaimedCount"), (std::vector<int>{1, 2, 2})) << r.out;
    EXPECT_EQ(Values(r.out, "gem"), (std::vector<int>{5, 15, 15})) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(RunnerMeta, AWheelSpinByTapPaysItsPrizeIntoTheSave) {
    auto dir = FreshDir("meta-wheel");
    RunResult r = RunHeadless(dir,
                              "until scene Wave1 30\nwait 5\nopen PopupLuckyWheel\nprint text BtnSpin/Text\n"
                              "tap BtnSpin\nwait 9\nprint save\nprint text BtnSpin/Text\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 5), "Spin\n") << r.out;
    auto gems = Values(r.out, "gem");
    ASSERT_EQ(gems.size(), 1u) << r.out;
    // The prize is left to chance, so the test accepts each allowed outcome: the pet in
    // `petUnlock`, or 5 to 50 gems.
    bool pet = r.out.find("\"petUnlock\":[5]") != std::string::npos;
    // Either gems of a dealt slice or the wheel's pet.
    EXPECT_TRUE(pet || (gems[0] >= 5 && gems[0] <= 50)) << r.out;
    EXPECT_EQ(Values(r.out, "luckyWheelProgress"), std::vector<int>{1});
    EXPECT_EQ(r.out.find("\"lastFreeSpinTime\":\"0001-01-01"), std::string::npos) << r.out;
    // The button now counts down to the next free spin. Some seconds have passed since the tap, so
    // the time shown is already under six hours.
    EXPECT_NE(r.out.find("5h 59m\n"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}
