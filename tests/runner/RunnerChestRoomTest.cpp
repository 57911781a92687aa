#include <gtest/gtest.h>

#include <regex>

#include "RunnerHarness.h"

using namespace runner_test;

namespace {

// Every value of the number member `key` in the printed saves, in order.
std::vector<double> Values(const std::string& out, const std::string& key) {
    std::vector<double> values;
    std::regex member("\"" + key + "\":(-?[0-9.]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), member); it != std::sregex_iterator(); ++it)
        values.push_back(std::stod((*it)[1]));
    return values;
}

}  // namespace

TEST(RunnerChestRoom, AKeyOpensOneChestIntoTheSaveAndTheRestStayShut) {
    auto dir = FreshDir("chestroom");
    auto fixture = dir / "fixture.json";
    std::ofstream(fixture) << R"({"user":{"totalLv":4,"money":10,"KeyCount":1}})";
    RunResult r = RunHeadless(dir / "data",
                              "until scene Gameplay 30\nwait 1\nopen PopupChestRoom\nwait 1\n"
                              "tap Chest5\nprint save\ntap Chest6\n",
                              {"--save", fixture.string()});
    // The last tap fails: with no key left the other chests only show what they held.
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("cannot tap 'Chest6': "), std::string::npos) << r.err;
    EXPECT_EQ(Values(r.out, "KeyCount"), std::vector<double>{0}) << r.out;
    auto money = Values(r.out, "money");
    ASSERT_EQ(money.size(), 1u) << r.out;
    // The gift pays no coins; every other chest one of the configured amounts.
    const std::vector<double> paid{0, 50, 75, 100, 150, 200, 300, 500, 1000};
    EXPECT_NE(std::find(paid.begin(), paid.end(), money[0] - 10), paid.end()) << money[0];
    std::filesystem::remove_all(dir);
}
