#pragma once

#include <chrono>
#include <string_view>

namespace Zyvo::Util::Date {

// Week arithmetic on dates, in the invariant culture, whose week starts on Sunday. Days of the week are
// numbered Sunday 0 to Saturday 6. Dates are calendar time points read without a time zone.
class DateExtension {
public:
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

    // The culture's first day of the week (Sunday).
    static constexpr unsigned FirstDayOfWeek = 0;

    // Midnight of the latest first day of the week on or before dt.
    static DateTime StartOfWeek(DateTime dt);
    // 1 to 7: dt's weekday counted from the first day of the week.
    static int DayNoOfWeek(DateTime dt);
    // The first day of the given week of the year.
    static DateTime FirstDateOfWeek(int year, int weekOfYear);
    // The week of the year with weeks starting on Monday, week 1 being the first with four days or more in
    // the year. Not the ISO 8601 week: the last days of December are never week 1 of the next year, but
    // week 52 or 53 of their own.
    static int GetWeekNumber(DateTime dtPassed);
    // Whether the text is a date, "yyyy-MM-dd" or "MM/dd/yyyy", optionally followed by a time "HH:mm",
    // "HH:mm:ss" or "HH:mm:ss.fffffff" (after a blank, or "T" for the first form), and is neither the
    // smallest nor the largest date-time (0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999).
    static bool IsDate(std::string_view value);

    // The week of the year of a date with weeks starting on firstDayOfWeek (the rule of GetWeekNumber).
    static int WeekOfYear(std::chrono::sys_days date, unsigned firstDayOfWeek);
};

}  // namespace Zyvo::Util::Date
