/*
 * Checks statistics over simulated time: averages of changing values per reporting period, and
 * event counts per time bucket. Value holders register with a reporter and record their changes
 * while the fixture runs scheduled actions; closing a period fixes its averages for the reports.
 * The bucket classes are also tested directly, with times passed in as plain numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/StatReporter.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::Reporting;

namespace {
struct StatTest : ::testing::Test, Testing::FlowFixture {
    // The fixture's bases are built before its members, so the context already exists when its
    // address is taken.
    StatReporter reporter{&context};
};
}  // namespace

TEST_F(StatTest, ReportsTimeWeightedAveragesPerPeriod) {
    ValueHolder constant("constant", &context, 5, &reporter);
    ValueHolder stepped("stepped", &context, 0, &reporter);
    // The value is 0 for the first 50 time units and 10 for the next 50, so the first period
    // averages 5.00 and the second 10.00.
    At(50, [&] { stepped.SetValue(10); });
    At(100, [&] { reporter.endPeriod(); });
    RunUntil(150);
    // The end is given explicitly and lies past the time of 150 that the run reached.
    reporter.endPeriod(200);
    // The plain report puts no separator between end and average: "0,1005.00" is start 0, end 100,
    // average 5.00.
    EXPECT_EQ(reporter.report(), "0,1005.00\n100,2005.00\n0,1005.00\n100,20010.00\n");
    EXPECT_EQ(reporter.reportCsv(),
              "name,start,end,average\nconstant,0,100,5.00\nconstant,100,200,5.00\nstepped,0,100,5.00\n"
              "stepped,100,200,10.00\n");
}

TEST_F(StatTest, AveragesTakeTheValueInForceAndGroupDigits) {
    ValueHolder v("v", &context, 1, &reporter);
    At(10, [&] { v.SetValue(3); });
    At(20, [&] { v.SetValue(2000); });
    RunUntil(30);
    EXPECT_EQ(v.getAverageValue(10, 20), "3.00");  // the change at the start counts from there
    // Five units at 1 and five at 3 give 20 / 10 = 2.00.
    EXPECT_EQ(v.getAverageValue(5, 15), "2.00");
    EXPECT_EQ(v.getAverageValue(20, 30), "2,000.00");
    // An interval of no length has nothing to average, so the value in force at that time is
    // returned.
    EXPECT_EQ(v.getAverageValue(12, 12), "3.00");
    StatReporter none(&context);
    EXPECT_EQ(none.report(), "");
}

TEST_F(StatTest, AHolderThatGoesLeavesTheReport) {
    auto holder = std::make_unique<ValueHolder>("gone", &context, 1, &reporter);
    reporter.endPeriod(10);
    // Destroying the holder also takes its finished period out of the report.
    holder.reset();
    EXPECT_EQ(reporter.report(), "");
    auto other = std::make_unique<StatReporter>(&context);
    ValueHolder kept("kept", &context, 1, other.get());
    // The opposite order: the reporter goes first, and the holder must still accept values and be
    // destroyed afterwards.
    other.reset();
    kept.SetValue(2);
}

TEST_F(StatTest, OccurrencesPerBucket) {
    ValueHolder v("v", &context, 0, &reporter);
    At(100, [&] { v.SetValue(1); });
    At(1000, [&] { v.SetValue(2); });
    At(3600, [&] { v.SetValue(3); });
    RunUntil(4000);
    // A bucket size of zero gives null instead of a division by zero.
    EXPECT_EQ(v.ToTimeBucketCountOccurencesStat("q", 0, 3600, 0), nullptr);
    auto stat = v.ToTimeBucketCountOccurencesStat("q", 0, 3599, 900);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->NumberOfBuckets(), 4);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) counts.push_back(stat->GetCount(i));
    // The starting value at time 0 counts as an occurrence and shares bucket 0 with the change at
    // 100. The change at 1000 falls in bucket 1, and 3600 is past the requested end of 3599.
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(stat->CountTotal(), 3);
    // Integer division: 3 occurrences over 4 buckets give 0.
    EXPECT_EQ(stat->CountAvg(), 0);
    EXPECT_EQ(stat->CountMax(), 2);
    EXPECT_EQ(stat->CountMin(), 0);
    EXPECT_THROW(stat->GetCount(4), Zyvo::ArgumentOutOfRangeException);
    // Numbered from the start, and a change at the end of the last bucket counts in it.
    auto late = v.ToTimeBucketCountOccurencesStat("late", 900, 3600, 900);
    EXPECT_EQ(late->NumberOfBuckets(), 3);
    // Bucket 0 now begins at 900, so it holds the change at 1000, and the one at 100 is left out.
    EXPECT_EQ(late->GetCount(0), 1);
    EXPECT_EQ(late->GetCount(2), 1);
    // The bucket size is each statistic's own.
    EXPECT_EQ(stat->BucketSize(), 900);
    TimeBucketCountOccurencesStat small("s", 10, 2);
    EXPECT_EQ(stat->BucketSize(), 900);
    small.IncrementOccurence(15);
    EXPECT_EQ(small.GetCount(1), 1);
}

TEST(TimeBucketValueStatTest, DeltasAndRunningValues) {
    TimeBucketValueStat stat("v", 10, 3);
    // With buckets of 10, time 1 adds one to bucket 0, 25 adds one to bucket 2 and 12 takes one
    // from bucket 1. GetValue sums the deltas up to its bucket: 1, then 1 - 1 = 0, then 0 + 1 = 1.
    stat.IncrementValue(1);
    stat.IncrementValue(25);
    stat.DecrementValue(12);
    std::vector<int> deltas, values;
    for (int i = 0; i < 3; ++i) {
        deltas.push_back(stat.GetDeltaValue(i));
        values.push_back(stat.GetValue(i));
    }
    EXPECT_EQ(deltas, (std::vector<int>{1, -1, 1}));
    EXPECT_EQ(values, (std::vector<int>{1, 0, 1}));
    // Before the first bucket the running value is 0, while an index past the last one throws.
    EXPECT_EQ(stat.GetValue(-1), 0);
    // The extremes are taken over the deltas: the lowest running value is 0, but the lowest delta
    // is -1.
    EXPECT_EQ(stat.CountMin(), -1);
    EXPECT_EQ(stat.CountMax(), 1);
    EXPECT_THROW(stat.GetValue(3), Zyvo::ArgumentOutOfRangeException);
    // Three buckets of 10 cover times 0 to 29, so 30 is the first time outside.
    EXPECT_THROW(stat.IncrementValue(30), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(stat.DecrementValue(-10), Zyvo::ArgumentOutOfRangeException);
    TimeBucketValueStat empty("e", 10, 0);
    // With no buckets the extremes keep their starting values, so a minimum above the maximum
    // means there was no data.
    EXPECT_EQ(empty.CountMin(), INT_MAX);
    EXPECT_EQ(empty.CountMax(), INT_MIN);
}
