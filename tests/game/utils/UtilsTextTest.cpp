/*
 * Pins the exact text that Utils produces for durations, grouped numbers, padded counts, ship
 * tiers and single-character replacement. The functions are called directly with values and need
 * no engine or other setup. Most checks run over tables whose rows sit at the points where the
 * format changes, such as 59 and 60 seconds or 999 and 1000, and at the limits of the number
 * types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/core/utils/Utils.h"

namespace {

using game::Utils;

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// One duration with both of its texts: full is compared with ToTimeFormat and compact with
// ToTimeFormatCompact.
struct TimeCase {
    int64_t seconds;
    const char* full;
    const char* compact;
};

TEST(UtilsTimeText, CountdownTextsOverTheRange) {
    // The full form drops seconds from one hour on: 3599 is 59m 59s, but 3600 is 1h 00m. Negative
    // input gives no text in either form, while zero is blank only in the full one. The largest
    // int64 divides into 2562047788015215 hours with 1807 seconds over, hence 30:07, so hours must
    // not be narrowed to int.
    const std::vector<TimeCase> cases = {
        {kMin64, "", ""},
        {-3600, "", ""},
        {-1, "", ""},
        {0, "", "00:00"},
        {1, "1s", "00:01"},
        {59, "59s", "00:59"},
        {60, "01m 00s", "01:00"},
        {65, "01m 05s", "01:05"},
        {3599, "59m 59s", "59:59"},
        {3600, "1h 00m", "1:00:00"},
        {5400, "1h 30m", "1:30:00"},
        {86399, "23h 59m", "23:59:59"},
        {86400, "24h 00m", "24:00:00"},
        // A day and more counts the whole hours, not the hours within the day.
        {25 * 3600, "25h 00m", "25:00:00"},
        {25 * 3600 + 61, "25h 01m", "25:01:01"},
        {100LL * 3600, "100h 00m", "100:00:00"},
        {kMax64, "2562047788015215h 30m", "2562047788015215:30:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Utils::ToTimeFormat(c.seconds), c.full);
        EXPECT_EQ(Utils::ToTimeFormatCompact(c.seconds), c.compact);
    }
}

TEST(UtilsTimeText, IntAndLongGiveTheSameText) {
    // The bare values select the int overload and the cast selects the 64-bit one. 90061 is 25
    // hours, 1 minute and 1 second, so it fills every field.
    for (int s : {0, 59, 60, 3600, 90061}) {
        EXPECT_EQ(Utils::ToTimeFormat(s), Utils::ToTimeFormat(static_cast<int64_t>(s)));
        EXPECT_EQ(Utils::ToTimeFormatCompact(s), Utils::ToTimeFormatCompact(static_cast<int64_t>(s)));
    }
}

TEST(UtilsNumberText, GroupedIntegers) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // The sign takes no part in grouping: -999 gets no comma. The smallest int64 has no positive
    // counterpart in its type, so its digits cannot be had by plain negation.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {kMax64, "9,223,372,036,854,775,807"},
        {kMin64, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utils::ToFormatString(c.value), c.text);
        EXPECT_EQ(Utils::ToQuantityString(c.value), std::string("x") + c.text);
    }
    EXPECT_EQ(Utils::ToFormatString(1234567), "1,234,567");  // int
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<int>::min()), "-2,147,483,648");
    // This value is above the signed range, so passing it through int64 would print a negative
    // number.
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
}

TEST(UtilsNumberText, GroupedDoublesRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding comes before grouping, so 999.5 becomes 1000 and gains a comma. 2.5 gives 3 where
    // rounding to even would give 2. The value 9.2233720368547758e18 is 2 to the power 63, one
    // past the largest int64, so larger doubles cannot go through an integer conversion.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {0.4, "0"},
        {-0.4, "0"},  // never "-0"
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {999.5, "1,000"},
        {1234567.89, "1,234,568"},
        {-1234.4, "-1,234"},
        {1e15, "1,000,000,000,000,000"},
        {1e21, "1,000,000,000,000,000,000,000"},
        {9.2233720368547758e18, "9,223,372,036,854,775,808"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utils::ToFormatString(c.value), c.text);
    }
    EXPECT_EQ(Utils::ToQuantityString(2500.0), "x2,500");
    // The largest double prints every digit, grouped.
    const std::string max = Utils::ToFormatString(std::numeric_limits<double>::max());
    EXPECT_EQ(max.substr(0, 8), "179,769,");
    // The largest double has 309 digits, which form 103 groups of three with 102 commas between
    // them.
    EXPECT_EQ(max.size(), 309u + 102u);
}

TEST(UtilsSmallText, CountRomanAndReplace) {
    EXPECT_EQ(Utils::ToCountFormat(7, 3), "007");
    EXPECT_EQ(Utils::ToCountFormat(1234, 2), "1234");
    EXPECT_EQ(Utils::ToCountFormat(0, 0), "0");
    // The minus sign counts toward the width: three characters leave room for one padding zero.
    EXPECT_EQ(Utils::ToCountFormat(-5, 3), "-05");

    const std::vector<std::string> roman = {"", "I", "II", "III", "IV", ""};
    for (int v = -1; v <= 4; ++v)
        EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(v), roman[static_cast<size_t>(v + 1)]) << v;

    EXPECT_EQ(Utils::StringReplaceAt("abc", 1, 'x'), "axc");
    EXPECT_EQ(Utils::StringReplaceAt("abc", 0, 'x'), "xbc");
    // An index equal to the length is already outside, and the text comes back unchanged instead
    // of growing.
    EXPECT_EQ(Utils::StringReplaceAt("abc", 3, 'x'), "abc");
    EXPECT_EQ(Utils::StringReplaceAt("abc", -1, 'x'), "abc");
    EXPECT_EQ(Utils::StringReplaceAt("", 0, 'x'), "");
}

}  // namespace
