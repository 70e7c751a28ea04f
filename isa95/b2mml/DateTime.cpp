/*
 * Converts date-times between text, ticks since year 1 and the system clock, using its own
 * calendar arithmetic. Parse checks the text piece by piece, turns the date into a day count and
 * hands the sum to FromTicks, which holds the range rules. ToString goes the opposite way,
 * splitting the ticks into days and time of day and choosing the fraction digits through
 * WrittenFractionDigits. The ticks hold the local clock reading; the offset is applied in ToUtc
 * alone.
 */
#include "isa95/b2mml/DateTime.hpp"

#include <cstdio>

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
constexpr int MaxOffsetMinutes = 14 * 60;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719162;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 0001-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromDate(int year, int month, int day) {
    std::int64_t y = year - 1;
    // Whole years before this one, plus their leap days. For 1970, y is 1969: 718685 + 492 - 19 +
    // 4 = 719162, the value of UnixEpochDays.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days + day - 1;
}

// The inverse of DaysFromDate, for a day count that is not negative.
void DateFromDays(std::int64_t days, int& year, int& month, int& day) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    std::int64_t n400 = days / 146097;
    days %= 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle, day 146096, divides to 4 although a cycle has centuries 0
    // to 3; it belongs to the last one.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    std::int64_t n4 = days / 1461;
    days %= 1461;
    std::int64_t n1 = days / 365;
    // Same for the last day of a leap year: day 1460 of a 4-year cycle gives 4, and as year 3 it
    // leaves day 365, December 31.
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    month = 1;
    while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
    day = static_cast<int>(days) + 1;
}

// Reads exactly `count` digits. The position moves only on success, but `value` may be overwritten
// on failure too.
bool ReadDigits(std::string_view text, std::size_t& i, int count, int& value) {
    if (i + count > text.size()) return false;
    value = 0;
    for (int k = 0; k < count; ++k) {
        char c = text[i + k];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    i += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& i, char c) {
    if (i >= text.size() || text[i] != c) return false;
    ++i;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind, int offsetMinutes,
                                            int fractionDigits) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    if (fractionDigits < ShortestFraction || fractionDigits > 7) return std::nullopt;
    // The digits must say the whole fraction: written with fewer, the value would read back differently.
    if (fractionDigits != ShortestFraction) {
        // With 3 digits the unit is 10000 ticks, so 5000000 ticks (.500) pass and 5000001 are
        // refused.
        std::int64_t unit = 1;
        for (int i = fractionDigits; i < 7; ++i) unit *= 10;
        if (ticks % unit != 0) return std::nullopt;
    }
    // Clearing the offset for the other kinds lets ToUtc and the comparison use it without looking
    // at the kind.
    if (kind != DateTimeKind::Offset) offsetMinutes = 0;
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes) return std::nullopt;
    DateTime result;
    result._ticks = ticks;
    result._kind = kind;
    result._offsetMinutes = static_cast<std::int16_t>(offsetMinutes);
    result._fractionDigits = static_cast<std::int8_t>(fractionDigits);
    return result;
}

DateTime DateTime::FromUtc(std::chrono::system_clock::time_point time) {
    // Floor rounds times before 1970 down as well, where a plain cast would round them towards
    // zero.
    std::int64_t ticks =
        std::chrono::floor<Ticks100ns>(time.time_since_epoch()).count() + UnixEpochDays * TicksPerDay;
    DateTime result;
    // Instants outside the years 1 to 9999 are clamped to the nearest end, so this function has no
    // failure result.
    result._ticks = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
    result._kind = DateTimeKind::Utc;
    return result;
}

DateTime::UtcTime DateTime::ToUtc() const {
    // 08:30 at +02:00 is 06:30 in UTC, so the offset is subtracted. The result may lie slightly
    // outside the tick range, which the signed count can hold.
    std::int64_t utcTicks = _ticks - static_cast<std::int64_t>(_offsetMinutes) * TicksPerMinute;
    return UtcTime(Ticks100ns(utcTicks - UnixEpochDays * TicksPerDay));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::size_t i = 0;
    int year, month, day, hour, minute, second;
    // The numbers are set only when the whole chain succeeds, so they must not be read after a
    // failure.
    if (!ReadDigits(text, i, 4, year) || !Expect(text, i, '-') || !ReadDigits(text, i, 2, month) ||
        !Expect(text, i, '-') || !ReadDigits(text, i, 2, day) || !Expect(text, i, 'T') ||
        !ReadDigits(text, i, 2, hour) || !Expect(text, i, ':') || !ReadDigits(text, i, 2, minute) ||
        !Expect(text, i, ':') || !ReadDigits(text, i, 2, second)) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an index. Hour 24 and second 60 are
    // refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Digits after the seventh are passed over but not kept: .12345678 becomes 1234567
            // ticks.
            if (fractionDigits < 7) {
                fraction = fraction * 10 + (text[i] - '0');
                ++fractionDigits;
            }
            ++i;
        }
        if (i == start) return std::nullopt;
        // Scales a short fraction to ticks: .5 is read as 5 and becomes 5000000.
        for (int k = fractionDigits; k < 7; ++k) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    if (i < text.size() && text[i] == 'Z') {
        kind = DateTimeKind::Utc;
        ++i;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        bool negative = text[i++] == '-';
        int offsetHours, offsetMinutes;
        if (!ReadDigits(text, i, 2, offsetHours) || !Expect(text, i, ':') ||
            !ReadDigits(text, i, 2, offsetMinutes) || offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = offsetHours * 60 + offsetMinutes;
        // 14:00 gives 840 minutes and is accepted; 14:01 gives 841 and is not.
        if (offset > MaxOffsetMinutes) return std::nullopt;
        if (negative) offset = -offset;
        kind = DateTimeKind::Offset;
    }
    if (i != text.size()) return std::nullopt;
    std::int64_t ticks = DaysFromDate(year, month, day) * TicksPerDay +
                         ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fraction;
    // The digit count goes along, so .500 is written back with three digits; without a fraction it
    // is 0, not ShortestFraction.
    return FromTicks(ticks, kind, offset, fractionDigits);
}

int DateTime::WrittenFractionDigits() const noexcept {
    if (_fractionDigits != ShortestFraction) return _fractionDigits;
    int fraction = static_cast<int>(_ticks % TicksPerSecond);
    int digits = 7;
    // 5000000 loses six zeros and leaves 1 digit. For a zero fraction the remainder stays 0, so
    // the test on `digits` is what ends the loop.
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    return digits;
}

std::string DateTime::ToString() const {
    int year, month, day;
    DateFromDays(_ticks / TicksPerDay, year, month, day);
    std::int64_t inDay = _ticks % TicksPerDay;
    int hour = static_cast<int>(inDay / (60 * TicksPerMinute));
    int minute = static_cast<int>(inDay / TicksPerMinute % 60);
    int second = static_cast<int>(inDay / TicksPerSecond % 60);
    int fraction = static_cast<int>(inDay % TicksPerSecond);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                               minute, second);
    std::string text(buffer, static_cast<std::size_t>(length));
    int digits = WrittenFractionDigits();
    char fractionText[16];
    // Padding to seven places makes the cut below right: 500000 ticks become 0500000, of which two
    // digits give .05.
    std::snprintf(fractionText, sizeof fractionText, "%07d", fraction);
    if (digits > 0) {
        text.push_back('.');
        text.append(fractionText, static_cast<std::size_t>(digits));
    }
    if (_kind == DateTimeKind::Utc) {
        text.push_back('Z');
    } else if (_kind == DateTimeKind::Offset) {
        // The sign is written apart from the magnitude, because -30 / 60 is 0 and would lose it:
        // -30 gives -00:30.
        int magnitude = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
        length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+',
                               magnitude / 60, magnitude % 60);
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
