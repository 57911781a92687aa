// Calendar date-time in 100 ns ticks since 0001-01-01 00:00:00, with a kind (local, UTC or unspecified).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;  // 0 .. 9,999,999
};

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    static DateTime FromCivil(const CivilTime& c, DateTimeKind kind);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }

    // Field by field: year 1-9999, month 1-12, the day within its month (leap years counted), hour
    // 0-23, minute and second 0-59 (no leap second), fraction 0-9,999,999.
    static bool IsValidCivil(const CivilTime& c);
    static int DaysInMonth(int year, int month);
    // Offsets from UTC: civil zones span -12:00 to +14:00; a machine may be set to any zone within
    // 14 hours either way, and a save it wrote must still read.
    static constexpr int MinUtcOffsetMinutes = -14 * 60;
    static constexpr int MaxUtcOffsetMinutes = 14 * 60;
    static bool IsValidUtcOffset(int minutes) {
        return minutes >= MinUtcOffsetMinutes && minutes <= MaxUtcOffsetMinutes;
    }

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    bool IsMinValue() const { return _ticks == 0; }
    CivilTime ToCivil() const;
    int Year() const { return ToCivil().year; }
    int Month() const { return ToCivil().month; }
    int Day() const { return ToCivil().day; }
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }
    double UnixSeconds() const;

    // Saturates at the ends of the calendar instead of wrapping.
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    // (a - b) in seconds as a double, like a time span's total seconds.
    static double SecondsBetween(const DateTime& later, const DateTime& earlier) {
        return static_cast<double>(later._ticks - earlier._ticks) / TicksPerSecond;
    }
    // Whole seconds between two stamps, 64-bit, truncated toward zero.
    static int64_t WholeSecondsBetween(const DateTime& later, const DateTime& earlier) {
        return (later._ticks - earlier._ticks) / TicksPerSecond;
    }

    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }

    // ISO 8601 as the save writes it: fraction without trailing zeros, and for local values
    // the given offset as +hh:mm. The minimum value is written without an offset.
    std::string ToIsoString(int offsetMinutes) const;
    // Reads what ToIsoString writes (and a 'Z' suffix): digits exactly where the layout has them and
    // every field valid (IsValidCivil, IsValidUtcOffset), else nothing. With an offset or 'Z' the
    // instant is converted to local time using localOffsetMinutes; without, the text is taken as local.
    static std::optional<DateTime> ParseIso(const std::string& text, int localOffsetMinutes);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// Clamps a 64-bit second count into a 32-bit int without wrapping.
int ClampToInt(int64_t value);

}  // namespace engine
