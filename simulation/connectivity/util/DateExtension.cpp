/*
 * Computes week positions of calendar days and checks date texts. The week functions cut a time
 * point down to its day and count weekdays from a first day of the week; GetWeekNumber and
 * FirstDateOfWeek both rest on the rule in WeekOfYear. IsDate reads from the front: Digits and
 * Take drop what they matched from the view, so their calls must follow the order of the format.
 */
#include "simulation/connectivity/util/DateExtension.hpp"

#include <optional>

namespace Zyvo::Util::Date {
namespace {
using namespace std::chrono;

// With both arguments in 0 to 6, adding 7 once is enough: Sunday (0) in weeks from Monday (1)
// gives -1, then 6.
int DaysFromFirst(unsigned weekday, unsigned first) {
    int d = static_cast<int>(weekday) - static_cast<int>(first);
    return d < 0 ? d + 7 : d;
}

std::optional<int> Digits(std::string_view& text, std::size_t count) {
    if (text.size() < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return value;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}
}  // namespace

DateExtension::DateTime DateExtension::StartOfWeek(DateTime dt) {
    // floor goes to the earlier day for times before 1970 too, where truncation would go to the
    // later one.
    sys_days day = floor<days>(dt);
    return DateTime(day - days(DaysFromFirst(weekday(day).c_encoding(), FirstDayOfWeek)));
}

int DateExtension::DayNoOfWeek(DateTime dt) {
    return DaysFromFirst(weekday(floor<days>(dt)).c_encoding(), FirstDayOfWeek) + 1;
}

int DateExtension::WeekOfYear(sys_days date, unsigned firstDayOfWeek) {
    year_month_day ymd(date);
    int d = (date - sys_days(ymd.year() / January / 1)).count();
    int j = static_cast<int>(weekday(date).c_encoding()) - d % 7;
    int offset = (static_cast<int>(firstDayOfWeek) - j + 14) % 7;
    // offset counts the days from January 1 to the first week start. At 4 or more, the days before
    // it already form week 1, which then began in the old year. 2021-01-01, a Friday, with weeks
    // from Monday: d = 0, j = 5, offset = 3, so the day comes before week 1.
    if (offset >= 4) offset -= 7;
    if (d - offset >= 0) return (d - offset) / 7 + 1;
    // The day belongs to the last week of the previous year. December 31 has d of at least 364, so
    // this recurses only once; for 2021-01-01 it gives 53.
    return WeekOfYear(sys_days((ymd.year() - years(1)) / December / 31), firstDayOfWeek);
}

DateExtension::DateTime DateExtension::FirstDateOfWeek(int year, int weekOfYear) {
    sys_days j(std::chrono::year(year) / January / 1);
    sys_days f = j + days(static_cast<int>(FirstDayOfWeek) - static_cast<int>(weekday(j).c_encoding()));
    int week = weekOfYear;
    // f is the Sunday on or before January 1. It starts week 1 only if January 1 lies in week 1;
    // otherwise week 1 starts seven days later, as in 2021: f is December 27, week 1 starts
    // January 3.
    if (WeekOfYear(j, FirstDayOfWeek) < 2) week -= 1;
    return DateTime(f + days(7 * week));
}

int DateExtension::GetWeekNumber(DateTime dtPassed) {
    return WeekOfYear(floor<days>(dtPassed), Monday.c_encoding());
}

bool DateExtension::IsDate(std::string_view text) {
    int y = 0, m = 0, d = 0;
    bool iso = text.size() >= 10 && text[4] == '-';
    if (iso) {
        auto year = Digits(text, 4);
        if (!year || !Take(text, '-')) return false;
        auto month = Digits(text, 2);
        if (!month || !Take(text, '-')) return false;
        auto day = Digits(text, 2);
        if (!day) return false;
        y = *year, m = *month, d = *day;
    } else {
        auto month = Digits(text, 2);
        if (!month || !Take(text, '/')) return false;
        auto day = Digits(text, 2);
        if (!day || !Take(text, '/')) return false;
        auto year = Digits(text, 4);
        if (!year) return false;
        y = *year, m = *month, d = *day;
    }
    year_month_day date{std::chrono::year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // ok() refuses days such as February 30 but accepts year 0, hence the separate test.
    if (y < 1 || !date.ok()) return false;
    int hh = 0, mm = 0, ss = 0;
    long fraction = 0;
    if (!text.empty()) {
        if (!Take(text, ' ') && !(iso && Take(text, 'T'))) return false;
        auto hour = Digits(text, 2);
        if (!hour || !Take(text, ':')) return false;
        auto minute = Digits(text, 2);
        if (!minute) return false;
        hh = *hour, mm = *minute;
        if (Take(text, ':')) {
            auto second = Digits(text, 2);
            if (!second) return false;
            ss = *second;
            if (Take(text, '.')) {
                std::size_t count = 0;
                while (!text.empty() && text.front() >= '0' && text.front() <= '9' && count < 7) {
                    fraction = fraction * 10 + (text.front() - '0');
                    text.remove_prefix(1);
                    ++count;
                }
                if (count == 0) return false;
                // Scales to seven places, so ".5" becomes 5000000; an eighth digit stays in the
                // text and fails below.
                for (; count < 7; ++count) fraction *= 10;
            }
        }
        if (!text.empty() || hh > 23 || mm > 59 || ss > 59) return false;
    }
    bool smallest = y == 1 && m == 1 && d == 1 && hh == 0 && mm == 0 && ss == 0 && fraction == 0;
    bool largest = y == 9999 && m == 12 && d == 31 && hh == 23 && mm == 59 && ss == 59 && fraction == 9999999;
    return !smallest && !largest;
}

}  // namespace Zyvo::Util::Date
