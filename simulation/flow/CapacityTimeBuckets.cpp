/*
 * Books load against stretches of calendar time, either without limit or between a minimum and a
 * maximum. Adding too much to a finite bucket fills it and returns the excess, while setting a
 * loading outside the bounds throws. Raising the minimum may draw load from an attached buffer
 * bucket. Month buckets derive one end from the other by calendar arithmetic.
 */
#include "simulation/flow/CapacityTimeBuckets.hpp"

#include <cstdio>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Util::Capacity {

using namespace std::chrono;

std::string DateText(DateTime time) {
    // Flooring, unlike truncation, keeps the time of day non-negative for dates before 1970;
    // fractions of a second are dropped from the text.
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss<TimeSpan> clock(time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

CapacityTimeBucket::CapacityTimeBucket(DateTime start, DateTime end) {
    // Calls made in a constructor reach this class's own setters, so both ends are kept as given
    // even if a derived class overrides them.
    SetStart(start);
    SetEnd(end);
}

CapacityTimeBucket::CapacityTimeBucket(DateTime start, TimeSpan duration) {
    SetStart(start);
    SetEnd(start + duration);
}

double CapacityTimeBucket::AddLoading(double add) {
    loading += add;
    return 0;
}

std::string CapacityTimeBucket::ToString() const {
    return "CapacityTimeBucket" + DateText(starttime) + "_" + DateText(endtime);
}

FiniteCapacityTimeBucket::FiniteCapacityTimeBucket(DateTime start, DateTime end, double maxcap)
    : FiniteCapacityTimeBucket(start, end, 0, maxcap) {}

FiniteCapacityTimeBucket::FiniteCapacityTimeBucket(DateTime start, DateTime end, double mincap, double maxcap)
    : maxcapacity(maxcap), mincapacity(mincap) {
    SetStart(start);
    SetEnd(end);
}

void FiniteCapacityTimeBucket::SetLoading(double value) {
    if (value < mincapacity) {
        loading = mincapacity;
        throw Zyvo::InvalidOperationException("Trying to get below minimum capacity " +
                                              Zyvo::ToText(mincapacity) + " by setting loading to " +
                                              Zyvo::ToText(value));
    }
    if (value > maxcapacity) {
        loading = maxcapacity;
        throw Zyvo::InvalidOperationException("Trying to get above maximum capacity " +
                                              Zyvo::ToText(maxcapacity) + " by setting loading to " +
                                              Zyvo::ToText(value));
    }
    loading = value;
}

double FiniteCapacityTimeBucket::AddLoading(double add) {
    double remaining = RemainingCapacity();
    // With maximum 10 and loading 7, adding 5 stores 10 and returns 2; a negative add that goes
    // below the minimum throws from SetLoading.
    if (add > remaining) {
        SetLoading(maxcapacity);
        return add - remaining;
    }
    SetLoading(loading + add);
    return 0;
}

std::string FiniteCapacityTimeBucket::ToString() const {
    return "FiniteCapacityTimeBucket" + Zyvo::ToText(maxcapacity) + "_" + DateText(starttime) + "_" +
           DateText(endtime);
}

void FiniteCapacityTimeBucket::SetMinCapacity(double value) {
    if (loading < value) {
        double shortfall = value - loading;
        // The buffer must hold strictly more than the shortfall: raising the minimum to 5 at
        // loading 3 needs over 2 there, and exactly 2 fails.
        if (!buffer || !(buffer->Loading() > shortfall)) {
            throw Zyvo::InvalidOperationException(
                "MinCapacity should be <= Loading for FiniteCapacityTimeBucket " + ToString() +
                ". Could not increase loading from buffer capacity to achieve this.");
        }
        // The buffer is drawn on first, so if it throws, this bucket's loading and minimum are
        // unchanged.
        buffer->AddLoading(-shortfall);
        loading += shortfall;
    }
    mincapacity = value;
}

void FiniteCapacityTimeBucket::SetRemainingCapacity(double value) {
    // The maximum moves, not the loading: at loading 4 a value of 6 makes it 10; zero or less is
    // ignored.
    if (value > 0) maxcapacity = loading + value;
}

DateTime MonthtlyCapacityTimeBucket::AddMonths(DateTime time, int months) {
    auto day = floor<days>(time);
    TimeSpan clock = time - day;
    year_month_day date(day);
    year_month shifted = year_month(date.year(), date.month()) + std::chrono::months(months);
    year_month_day_last last(shifted.year(), month_day_last(shifted.month()));
    // The day is cut to the target month's length, so 31 January plus one month is 28 or 29
    // February.
    year_month_day target(shifted.year(), shifted.month(), std::min(date.day(), last.day()));
    return DateTime(sys_days(target)) + clock;
}

void MonthtlyCapacityTimeBucket::SetStart(DateTime value) {
    starttime = value;
    endtime = AddMonths(value, 1);
}

// Not the inverse of SetStart: a start of 31 January can end on 28 February, but an end of 28
// February starts on 28 January.
void MonthtlyCapacityTimeBucket::SetEnd(DateTime value) {
    endtime = value;
    starttime = AddMonths(value, -1);
}

namespace {
// Being noreturn lets callers with a return type end without a return statement.
[[noreturn]] void NotImplemented() {
    throw Zyvo::NotSupportedException("The method or operation is not implemented.");
}
}  // namespace

double TimeDependentDoubleProperty::GetValueAt(DateTime) { NotImplemented(); }

double TimeDependentDoubleProperty::SetValueAt(DateTime time, double val) {
    starttimes.push_back(time);
    return val;
}

double TimeDependentDoubleProperty::SetValueFromTo(DateTime, DateTime, double) { NotImplemented(); }

DateTime TimeDependentDoubleProperty::NextChangeAt(DateTime) { NotImplemented(); }

}  // namespace Zyvo::Util::Capacity
