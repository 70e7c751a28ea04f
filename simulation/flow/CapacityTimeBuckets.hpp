#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <ratio>
#include <string>
#include <vector>

namespace Zyvo::Util::Capacity {

// Calendar time with 100-nanosecond resolution.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// "MM/dd/yyyy HH:mm:ss", the invariant short date and long time.
std::string DateText(DateTime time);

class ICapacityTimeHorizon {
public:
    virtual ~ICapacityTimeHorizon() = default;
    virtual DateTime Start() const = 0;
    virtual void SetStart(DateTime value) = 0;
    virtual DateTime End() const = 0;
    virtual void SetEnd(DateTime value) = 0;
};

class ICapacityTimeBucket {
public:
    virtual ~ICapacityTimeBucket() = default;
    virtual DateTime Start() const = 0;
    virtual void SetStart(DateTime value) = 0;
    virtual DateTime End() const = 0;
    virtual void SetEnd(DateTime value) = 0;
    virtual TimeSpan Duration() const = 0;
    virtual double Loading() const = 0;
    virtual void SetLoading(double value) = 0;
    // Books more; returns the part that did not fit.
    virtual double AddLoading(double add) = 0;
    virtual void ResetLoading() = 0;
    virtual std::string ToString() const = 0;
};

class IFiniteCapacityBucket : public virtual ICapacityTimeBucket {
public:
    virtual double MaxCapacity() const = 0;
    virtual void SetMaxCapacity(double value) = 0;
    virtual double MinCapacity() const = 0;
    virtual void SetMinCapacity(double value) = 0;
    virtual double RemainingCapacity() const = 0;
    virtual void SetRemainingCapacity(double value) = 0;
    virtual std::shared_ptr<ICapacityTimeBucket> Buffer() const = 0;
    virtual void SetBuffer(std::shared_ptr<ICapacityTimeBucket> value) = 0;
};

// A stretch of calendar time that takes any loading.
class CapacityTimeBucket : public virtual ICapacityTimeBucket {
public:
    CapacityTimeBucket(DateTime start, DateTime end);
    CapacityTimeBucket(DateTime start, TimeSpan duration);

    DateTime Start() const override { return starttime; }
    void SetStart(DateTime value) override { starttime = value; }
    DateTime End() const override { return endtime; }
    void SetEnd(DateTime value) override { endtime = value; }
    TimeSpan Duration() const override { return endtime - starttime; }
    double Loading() const override { return loading; }
    void SetLoading(double value) override { loading = value; }
    double AddLoading(double add) override;
    void ResetLoading() override { loading = 0; }
    std::string ToString() const override;

protected:
    // For the fixed-period buckets, whose setters place both ends.
    CapacityTimeBucket() = default;

    DateTime starttime{};
    DateTime endtime{};
    double loading = 0;
};

// A bucket with a minimum and a maximum capacity that reports what does not fit.
class FiniteCapacityTimeBucket : public CapacityTimeBucket, public IFiniteCapacityBucket {
public:
    FiniteCapacityTimeBucket(DateTime start, DateTime end, double maxcap);
    FiniteCapacityTimeBucket(DateTime start, DateTime end, double mincap, double maxcap);

    double Loading() const override { return loading; }
    // Clamps to the bounds, then fails when the value lay outside them.
    void SetLoading(double value) override;
    double AddLoading(double add) override;
    void ResetLoading() override { loading = mincapacity; }
    std::string ToString() const override;

    double MaxCapacity() const override { return maxcapacity; }
    void SetMaxCapacity(double value) override { maxcapacity = value; }
    double MinCapacity() const override { return mincapacity; }
    // A loading below the new minimum is topped up from the buffer; without enough there it fails and
    // keeps the old minimum.
    void SetMinCapacity(double value) override;
    double RemainingCapacity() const override { return maxcapacity - loading; }
    void SetRemainingCapacity(double value) override;
    std::shared_ptr<ICapacityTimeBucket> Buffer() const override { return buffer; }
    void SetBuffer(std::shared_ptr<ICapacityTimeBucket> value) override { buffer = std::move(value); }

protected:
    FiniteCapacityTimeBucket(double mincap, double maxcap) : maxcapacity(maxcap), mincapacity(mincap) {}

    double maxcapacity = 0;
    double mincapacity = 0;
    std::shared_ptr<ICapacityTimeBucket> buffer;
};

// A bucket of one fixed period: moving either end moves the other.
template <class Base, int Hours>
class FixedPeriodBucket : public Base {
public:
    static constexpr std::chrono::hours period{Hours};

    void SetStart(DateTime value) override {
        this->starttime = value;
        this->endtime = value + period;
    }
    void SetEnd(DateTime value) override {
        this->endtime = value;
        this->starttime = value - period;
    }
    TimeSpan Duration() const override { return period; }

protected:
    using Base::Base;
};

class HourlyCapacityTimeBucket : public FixedPeriodBucket<CapacityTimeBucket, 1> {
public:
    explicit HourlyCapacityTimeBucket(DateTime start) { SetStart(start); }
    std::string ToString() const override { return "HourlyCapacityTimeBucket" + DateText(starttime); }
};

class DailyCapacityTimeBucket : public FixedPeriodBucket<CapacityTimeBucket, 24> {
public:
    explicit DailyCapacityTimeBucket(DateTime start) { SetStart(start); }
    std::string ToString() const override { return "DailyCapacityTimeBucket" + DateText(starttime); }
};

class WeeklyCapacityTimeBucket : public FixedPeriodBucket<CapacityTimeBucket, 168> {
public:
    explicit WeeklyCapacityTimeBucket(DateTime start) { SetStart(start); }
    std::string ToString() const override { return "WeeklyCapacityTimeBucket" + DateText(starttime); }
};

class FiniteHourlyCapacityTimeBucket : public FixedPeriodBucket<FiniteCapacityTimeBucket, 1> {
public:
    FiniteHourlyCapacityTimeBucket(DateTime start, double mincap, double maxcap)
        : FixedPeriodBucket(mincap, maxcap) {
        SetStart(start);
    }
    std::string ToString() const override { return "FiniteHourlyCapacityTimeBucket" + DateText(starttime); }
};

class FiniteDailyCapacityTimeBucket : public FixedPeriodBucket<FiniteCapacityTimeBucket, 24> {
public:
    FiniteDailyCapacityTimeBucket(DateTime start, double mincap, double maxcap)
        : FixedPeriodBucket(mincap, maxcap) {
        SetStart(start);
    }
    std::string ToString() const override { return "FiniteDailyCapacityTimeBucket" + DateText(starttime); }
};

class FiniteWeeklyCapacityTimeBucket : public FixedPeriodBucket<FiniteCapacityTimeBucket, 168> {
public:
    FiniteWeeklyCapacityTimeBucket(DateTime start, double mincap, double maxcap)
        : FixedPeriodBucket(mincap, maxcap) {
        SetStart(start);
    }
    std::string ToString() const override { return "FiniteWeeklyCapacityTimeBucket" + DateText(starttime); }
};

// One calendar month, from a day and time to the same day and time of the next month (the last day of
// that month when it is shorter). Moving either end moves the other.
class MonthtlyCapacityTimeBucket : public CapacityTimeBucket {
public:
    explicit MonthtlyCapacityTimeBucket(DateTime start) { SetStart(start); }

    void SetStart(DateTime value) override;
    void SetEnd(DateTime value) override;
    std::string ToString() const override { return "MonthlyCapacityTimeBucket" + DateText(starttime); }

    // The same day and time a number of calendar months later (or earlier).
    static DateTime AddMonths(DateTime time, int months);
};

template <class T>
class ITimeDependentProperty {
public:
    virtual ~ITimeDependentProperty() = default;
    virtual T Currentval() const = 0;
    virtual void SetCurrentval(T value) = 0;
    virtual T GetValueAt(DateTime time) = 0;
    virtual T SetValueAt(DateTime time, T val) = 0;
    virtual T SetValueFromTo(DateTime starttime, DateTime endtime, T val) = 0;
    virtual DateTime NextChangeAt(DateTime time) = 0;
};

// The start of a value that changes over calendar time: it only records the times it was set at.
class TimeDependentDoubleProperty : public ITimeDependentProperty<double> {
public:
    double Currentval() const override { return lastvalue; }
    void SetCurrentval(double value) override { lastvalue = value; }
    double GetValueAt(DateTime time) override;
    double SetValueAt(DateTime time, double val) override;
    double SetValueFromTo(DateTime starttime, DateTime endtime, double val) override;
    DateTime NextChangeAt(DateTime time) override;

    const std::vector<DateTime>& StartTimes() const { return starttimes; }

private:
    std::vector<DateTime> starttimes;
    std::vector<DateTime> endtimes;
    double lastvalue = 0;
};

}  // namespace Zyvo::Util::Capacity
