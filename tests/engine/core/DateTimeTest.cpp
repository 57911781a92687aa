#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

using namespace engine;

TEST(DateTimes, CivilRoundTripAcrossLeapYearsAndTheMinimum) {
    struct Case {
        CivilTime c;
    } cases[] = {{{1, 1, 1, 0, 0, 0, 0}},
                 {{2000, 2, 29, 23, 59, 59, 9'999'999}},
                 {{1970, 1, 1, 0, 0, 0, 0}},
                 {{2026, 12, 29, 19, 36, 0, 1'234'500}},
                 {{9999, 12, 31, 23, 59, 59, 0}}};
    for (auto& k : cases) {
        DateTime d = DateTime::FromCivil(k.c, DateTimeKind::Local);
        CivilTime back = d.ToCivil();
        EXPECT_EQ(back.year, k.c.year);
        EXPECT_EQ(back.month, k.c.month);
        EXPECT_EQ(back.day, k.c.day);
        EXPECT_EQ(back.hour, k.c.hour);
        EXPECT_EQ(back.second, k.c.second);
        EXPECT_EQ(back.fractionTicks, k.c.fractionTicks);
    }
    EXPECT_EQ(DateTime::FromCivil({1970, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc).UnixSeconds(), 0.0);
}

TEST(DateTimes, IsoTextTable) {
    struct Case {
        CivilTime c;
        DateTimeKind kind;
        int offset;
        const char* text;
    } cases[] = {
        {{2026, 12, 29, 19, 36, 5, 0}, DateTimeKind::Local, 60, "2026-12-29T19:36:05+01:00"},
        {{2026, 12, 29, 19, 36, 5, 1'230'000}, DateTimeKind::Local, -330, "2026-12-29T19:36:05.123-05:30"},
        {{2026, 1, 2, 3, 4, 5, 1}, DateTimeKind::Local, 0, "2026-01-02T03:04:05.0000001+00:00"},
        {{1, 1, 1, 0, 0, 0, 0}, DateTimeKind::Local, 120, "0001-01-01T00:00:00"},
    };
    for (auto& k : cases) {
        DateTime d = DateTime::FromCivil(k.c, k.kind);
        EXPECT_EQ(d.ToIsoString(k.offset), k.text);
        auto back = DateTime::ParseIso(k.text, k.offset);
        ASSERT_TRUE(back.has_value()) << k.text;
        EXPECT_EQ(back->Ticks(), d.Ticks()) << k.text;
    }
}

TEST(DateTimes, ParseConvertsAnotherOffsetToLocalAndRejectsJunk) {
    auto utc = DateTime::ParseIso("2026-06-01T00:00:00Z", 120);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->ToCivil().hour, 2);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Local);
    auto d = DateTime::ParseIso("2026-12-29T10:00:00+02:00", 60);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToCivil().hour, 9);
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-12-29 10:00:00", "2026-12-29T10:00:00+0200",
                            "2026-12-29T10:00:00.", "garbage"})
        EXPECT_FALSE(DateTime::ParseIso(bad, 0).has_value()) << bad;
}

TEST(DateTimes, ParseChecksEveryFieldAgainstTheCalendar) {
    for (const char* good :
         {"2024-02-29T00:00:00", "2000-02-29T23:59:59", "2026-12-31T23:59:59.9999999",
          "2026-06-01T12:00:00+14:00", "2026-06-01T12:00:00-12:00", "2026-06-01T12:00:00+05:45"})
        EXPECT_TRUE(DateTime::ParseIso(good, 0).has_value()) << good;
    for (const char* bad :
         {"2026-02-30T10:00:00", "2025-02-29T10:00:00", "1900-02-29T10:00:00", "2026-04-31T10:00:00",
          "2026-00-10T10:00:00", "2026-01-00T10:00:00", "0000-01-01T00:00:00", "2026-01-01T24:00:00",
          "2026-01-01T-1:00:00", "2026-01-01T 1:00:00", "2026-01-01T10:60:00", "2026-01-01T10:00:60",
          "+026-01-01T10:00:00", "2026-01-01T10:00:00+99:99", "2026-01-01T10:00:00+14:01",
          "2026-01-01T10:00:00-14:30", "2026-01-01T10:00:00+05:60", "2026-01-01T10:00:00+-1:00"})
        EXPECT_FALSE(DateTime::ParseIso(bad, 0).has_value()) << bad;
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_FALSE(DateTime::IsValidCivil({2026, 6, 1, 12, 0, 0, DateTime::TicksPerSecond}));
    EXPECT_FALSE(DateTime::IsValidUtcOffset(99 * 60 + 99));
}

TEST(DateTimes, SecondsFromTheMinimumFitIn64BitsAndClampTo32) {
    DateTime now = DateTime::FromCivil({2026, 12, 29, 0, 0, 0, 0}, DateTimeKind::Local);
    int64_t s = DateTime::WholeSecondsBetween(now, DateTime::MinValue());
    EXPECT_GT(s, 63'000'000'000LL);
    EXPECT_EQ(ClampToInt(s), 2147483647);
    EXPECT_EQ(ClampToInt(-s), -2147483647 - 1);
}

TEST(DateTimes, AddSecondsSaturatesAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-10).Ticks(), 0);
    DateTime max(DateTime::MaxTicks, DateTimeKind::Local);
    EXPECT_EQ(max.AddSeconds(1e12).Ticks(), DateTime::MaxTicks);
}

TEST(WallClocks, ManualClockMovesOnlyWhenTold) {
    WallClock clock;
    clock.SetUtcOffsetMinutes(60);
    DateTime start = DateTime::FromCivil({2026, 12, 29, 12, 0, 0, 0}, DateTimeKind::Local);
    clock.SetLocal(start);
    EXPECT_EQ(clock.Now().Ticks(), start.Ticks());
    EXPECT_EQ(clock.UtcNow().ToCivil().hour, 11);
    clock.Advance(90);
    EXPECT_EQ(DateTime::WholeSecondsBetween(clock.Now(), start), 90);
}
