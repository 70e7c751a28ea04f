#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zyvo::Isa95::B2MML::v0600 {

// How a date-time was written: without a zone, in UTC ("Z") or with an offset ("+02:00").
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Offset };

// A date-time as it was written: the clock reading in 100-nanosecond ticks since 0001-01-01T00:00:00, the
// kind of zone designation, the offset and the number of fraction digits. Writing it gives back the same
// text. New values are the earliest date, 0001-01-01T00:00:00 without zone.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    // Fraction digits chosen when a value was not read from text: as few as the ticks need.
    static constexpr int ShortestFraction = -1;
    using Ticks100ns = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    using UtcTime = std::chrono::sys_time<Ticks100ns>;

    DateTime() = default;

    // Checks the ranges: ticks within 0001 to 9999, offset within 14 hours (only for DateTimeKind::Offset),
    // fraction digits from -1 to 7 and enough of them for the fraction of a second the ticks hold.
    static std::optional<DateTime> FromTicks(std::int64_t ticks,
                                             DateTimeKind kind = DateTimeKind::Unspecified,
                                             int offsetMinutes = 0, int fractionDigits = ShortestFraction);
    static DateTime FromUtc(std::chrono::system_clock::time_point time);

    // ISO 8601 extended form: "2024-05-01T08:30:00", optionally ".f" with 1 to 7 digits (more are cut to 7),
    // then nothing, "Z" or "+hh:mm"/"-hh:mm".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    std::int64_t Ticks() const noexcept { return _ticks; }
    DateTimeKind Kind() const noexcept { return _kind; }
    int OffsetMinutes() const noexcept { return _offsetMinutes; }
    int FractionDigits() const noexcept { return _fractionDigits; }
    // The fraction digits ToString writes: FractionDigits(), or as few as the ticks need.
    int WrittenFractionDigits() const noexcept;
    // The instant in UTC; a value without zone is taken as UTC.
    UtcTime ToUtc() const;

    // Equal when they write the same text.
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a._ticks == b._ticks && a._kind == b._kind && a._offsetMinutes == b._offsetMinutes &&
               a.WrittenFractionDigits() == b.WrittenFractionDigits();
    }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    std::int8_t _fractionDigits = ShortestFraction;
    std::int16_t _offsetMinutes = 0;
};

}  // namespace Zyvo::Isa95::B2MML::v0600
