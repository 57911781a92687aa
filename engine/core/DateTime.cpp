#include "engine/core/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// Days from 0001-01-01 (proleptic Gregorian), after Howard Hinnant's civil algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince0000_03_01 = era * 146097 + static_cast<int64_t>(doe);
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysSince0000_03_01 - 306;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

int64_t ClampTicks(long double t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t > static_cast<long double>(DateTime::MaxTicks)) return DateTime::MaxTicks;
    return static_cast<int64_t>(t);
}

}  // namespace

DateTime DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    int64_t ticks = days * TicksPerDay +
                    (static_cast<int64_t>(c.hour) * 3600 + c.minute * 60 + c.second) * TicksPerSecond +
                    c.fractionTicks;
    return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks), kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    long double t =
        static_cast<long double>(UnixEpochTicks) + static_cast<long double>(seconds) * TicksPerSecond;
    return DateTime(ClampTicks(t), kind);
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(_ticks - UnixEpochTicks) / TicksPerSecond;
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    int64_t days = _ticks / TicksPerDay;
    int64_t rem = _ticks % TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    int64_t secs = rem / TicksPerSecond;
    c.fractionTicks = rem % TicksPerSecond;
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>((secs / 60) % 60);
    c.second = static_cast<int>(secs % 60);
    return c;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    long double t = static_cast<long double>(_ticks) + static_cast<long double>(seconds) * TicksPerSecond;
    return DateTime(ClampTicks(std::round(t)), _kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    long double t = static_cast<long double>(_ticks) + static_cast<long double>(ticks);
    return DateTime(ClampTicks(t), _kind);
}

std::string DateTime::ToIsoString(int offsetMinutes) const {
    CivilTime c = ToCivil();
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                          c.minute, c.second);
    std::string out(buf, static_cast<size_t>(n));
    if (c.fractionTicks != 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(c.fractionTicks));
        std::string f(frac);
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    if (_kind == DateTimeKind::Local && !IsMinValue()) {
        int a = std::abs(offsetMinutes);
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
        out += buf;
    } else if (_kind == DateTimeKind::Utc) {
        out += "Z";
    }
    return out;
}

bool DateTime::IsValidCivil(const CivilTime& c) {
    return c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
           c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
           c.minute <= 59 && c.second >= 0 && c.second <= 59 && c.fractionTicks >= 0 &&
           c.fractionTicks < TicksPerSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::ParseIso(const std::string& s, int localOffsetMinutes) {
    // Fixed layout YYYY-MM-DDTHH:MM:SS: each field is only digits, so no sign or space slips in.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    bool digitsOk = true;
    auto field = [&](size_t at, size_t width) {
        int v = 0;
        for (size_t k = at; k < at + width; ++k) {
            if (k >= s.size() || !std::isdigit(static_cast<unsigned char>(s[k])))
                digitsOk = false;
            else
                v = v * 10 + (s[k] - '0');
        }
        return v;
    };
    CivilTime c{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2), 0};
    if (!digitsOk) return std::nullopt;
    size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int digits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            if (digits < 7) c.fractionTicks = c.fractionTicks * 10 + (s[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0) return std::nullopt;
        for (int k = digits; k < 7; ++k) c.fractionTicks *= 10;
    }
    if (!IsValidCivil(c)) return std::nullopt;
    DateTime value = FromCivil(c, DateTimeKind::Local);
    if (i == s.size()) return value;
    int offset = 0;
    if (s[i] == 'Z' && i + 1 == s.size()) {
        offset = 0;
    } else if ((s[i] == '+' || s[i] == '-') && s.size() == i + 6 && s[i + 3] == ':') {
        int oh = field(i + 1, 2), om = field(i + 4, 2);
        if (!digitsOk || om > 59) return std::nullopt;
        offset = (oh * 60 + om) * (s[i] == '-' ? -1 : 1);
        if (!IsValidUtcOffset(offset)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Same instant, expressed in the local zone.
    int64_t delta = static_cast<int64_t>(localOffsetMinutes - offset) * 60 * TicksPerSecond;
    return value.AddTicks(delta).WithKind(DateTimeKind::Local);
}

int ClampToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace engine
