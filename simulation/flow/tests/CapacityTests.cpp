/*
 * Pins down how capacity buckets treat time and load. Buckets with a fixed period keep their
 * length when an end moves, and the monthly one follows the calendar. Finite buckets hold their
 * loading between a minimum and a maximum, either returning the excess or raising an error whose
 * text ErrorOf hands back for comparison. The steps within a test build on each other, because one
 * bucket carries its loading and limits from one check to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/flow/CapacityTimeBuckets.hpp"
#include "simulation/flow/tests/ErrorText.hpp"

using namespace Zyvo::Util::Capacity;
using namespace std::chrono;

using Zyvo::Simulator::Testing::ErrorOf;

namespace {

DateTime At(int y, unsigned m, unsigned d, int h) {
    return DateTime(sys_days(year_month_day(year(y), month(m), day(d)))) + hours(h);
}

}  // namespace

TEST(CapacityBucketTest, FixedPeriodsMoveBothEnds) {
    HourlyCapacityTimeBucket hourly(At(2024, 3, 1, 10));
    EXPECT_EQ(hourly.End(), At(2024, 3, 1, 11));
    // The start follows the new end, 15:00 less one hour, so the duration survives the move.
    hourly.SetEnd(At(2024, 3, 1, 15));
    EXPECT_EQ(hourly.Start(), At(2024, 3, 1, 14));
    EXPECT_EQ(hourly.Duration(), hours(1));
    EXPECT_EQ(hourly.ToString(), "HourlyCapacityTimeBucket03/01/2024 14:00:00");
    WeeklyCapacityTimeBucket weekly(At(2024, 3, 1, 0));
    EXPECT_EQ(weekly.End(), At(2024, 3, 8, 0));
    FiniteDailyCapacityTimeBucket daily(At(2024, 3, 1, 6), 1, 5);
    EXPECT_EQ(daily.End(), At(2024, 3, 2, 6));
    EXPECT_EQ(daily.Loading(), 0);
    EXPECT_EQ(daily.MaxCapacity(), 5);
    CapacityTimeBucket plain(At(2024, 3, 1, 0), hours(36));
    EXPECT_EQ(plain.ToString(), "CapacityTimeBucket03/01/2024 00:00:00_03/02/2024 12:00:00");
}

TEST(CapacityBucketTest, TheMonthlyBucketIsACalendarMonth) {
    struct Case {
        DateTime start;
        DateTime end;
    };
    // 31 January has no counterpart in February, so the end falls on that month's last day, the
    // 29th in the leap year 2024; the hour is kept. The December case crosses the year.
    const Case cases[] = {
        {At(2024, 3, 1, 0), At(2024, 4, 1, 0)},
        {At(2024, 1, 31, 8), At(2024, 2, 29, 8)},
        {At(2023, 12, 15, 0), At(2024, 1, 15, 0)},
    };
    for (const Case& c : cases) {
        MonthtlyCapacityTimeBucket monthly(c.start);
        EXPECT_EQ(monthly.End(), c.end) << DateText(c.start);
        EXPECT_EQ(monthly.Duration(), c.end - c.start);
    }
    MonthtlyCapacityTimeBucket monthly(At(2024, 3, 1, 0));
    monthly.SetEnd(At(2024, 6, 10, 0));
    EXPECT_EQ(monthly.Start(), At(2024, 5, 10, 0));
    EXPECT_EQ(monthly.ToString(), "MonthlyCapacityTimeBucket05/10/2024 00:00:00");
}

TEST(CapacityBucketTest, FiniteBucketClampsAndReportsWhatDoesNotFit) {
    FiniteCapacityTimeBucket bucket(At(2024, 1, 1, 0), At(2024, 1, 2, 0), 0, 10);
    EXPECT_EQ(bucket.AddLoading(4), 0);
    EXPECT_EQ(bucket.Loading(), 4);
    // 4 + 8 is 12, so the bucket fills to 10 and returns the 2 that did not fit.
    EXPECT_EQ(bucket.AddLoading(8), 2);
    EXPECT_EQ(bucket.Loading(), 10);
    EXPECT_EQ(ErrorOf([&] { bucket.SetLoading(12); }),
              "Trying to get above maximum capacity 10 by setting loading to 12");
    EXPECT_EQ(bucket.Loading(), 10);
    // Unlike AddLoading, SetLoading raises an error, yet it still clamps: the loading drops from
    // 10 to the minimum 0 although the call fails.
    EXPECT_EQ(ErrorOf([&] { bucket.SetLoading(-1); }),
              "Trying to get below minimum capacity 0 by setting loading to -1");
    EXPECT_EQ(bucket.Loading(), 0);
    bucket.SetLoading(3);
    // The maximum is set from the loading, 3 + 5 = 8. A remaining capacity of 0 leaves that
    // maximum as it was.
    bucket.SetRemainingCapacity(5);
    EXPECT_EQ(bucket.MaxCapacity(), 8);
    bucket.SetRemainingCapacity(0);
    EXPECT_EQ(bucket.MaxCapacity(), 8);
    EXPECT_EQ(bucket.ToString(), "FiniteCapacityTimeBucket8_01/01/2024 00:00:00_01/02/2024 00:00:00");
    bucket.SetMinCapacity(2);
    bucket.ResetLoading();
    // Resetting goes back to the minimum, which is now 2, and not to zero.
    EXPECT_EQ(bucket.Loading(), 2);
    CapacityTimeBucket plain(At(2024, 1, 1, 0), At(2024, 1, 2, 0));
    EXPECT_EQ(plain.AddLoading(1e9), 0);
    plain.ResetLoading();
    EXPECT_EQ(plain.Loading(), 0);
}

TEST(CapacityBucketTest, RaisingTheMinimumDrawsOnTheBuffer) {
    FiniteCapacityTimeBucket bucket(At(2024, 1, 1, 0), At(2024, 1, 2, 0), 0, 10);
    bucket.SetLoading(1);
    // Without a buffer nothing can cover the gap between the loading 1 and the wanted minimum 3,
    // so the call fails and the old minimum stays.
    EXPECT_NE(ErrorOf([&] {
                  bucket.SetMinCapacity(3);
              }).find("MinCapacity should be <= Loading for FiniteCapacityTimeBucket "),
              std::string::npos);
    EXPECT_EQ(bucket.MinCapacity(), 0);
    auto buffer = std::make_shared<CapacityTimeBucket>(At(2024, 1, 1, 0), At(2024, 1, 2, 0));
    buffer->SetLoading(5);
    bucket.SetBuffer(buffer);
    // The missing 2 are taken from the buffer: the bucket rises from 1 to 3 and the buffer falls
    // from 5 to 3.
    bucket.SetMinCapacity(3);
    EXPECT_EQ(bucket.MinCapacity(), 3);
    EXPECT_EQ(bucket.Loading(), 3);
    EXPECT_EQ(buffer->Loading(), 3);
}

TEST(CapacityBucketTest, TimeDependentPropertyOnlyRecordsStarts) {
    TimeDependentDoubleProperty property;
    // The value passed in comes straight back, but Currentval stays 0; the start time is what the
    // property keeps.
    EXPECT_EQ(property.SetValueAt(At(2024, 1, 1, 0), 4), 4);
    EXPECT_EQ(property.Currentval(), 0);
    EXPECT_EQ(property.StartTimes().size(), 1u);
    EXPECT_THROW(property.GetValueAt(At(2024, 1, 1, 0)), Zyvo::NotSupportedException);
    EXPECT_THROW(property.NextChangeAt(At(2024, 1, 1, 0)), Zyvo::NotSupportedException);
}
