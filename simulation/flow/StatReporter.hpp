#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zyvo::Simulator::Engine {
class SimContext;
}

namespace Zyvo::Simulator::Reporting {

class StatReporter;
class TimeBucketCountOccurencesStat;

class BaseValueHolder {
public:
    // The reporter is not used here; the observed values register themselves.
    BaseValueHolder(std::string theName, Engine::SimContext* theCtx, StatReporter* theReporter = nullptr);
    virtual ~BaseValueHolder() = default;

    const std::string& Name() const { return _name; }

protected:
    double Now() const;

    std::string _name;
    Engine::SimContext* _ctx;
};

// A value observed over simulated time: every assignment is recorded with the time it was made.
class ValueHolder : public BaseValueHolder {
public:
    // Records the start value now and registers with the reporter, which refers to it until either goes.
    ValueHolder(std::string theName, Engine::SimContext* theCtx, double startValue,
                StatReporter* theReporter);
    ~ValueHolder() override;
    ValueHolder(const ValueHolder&) = delete;
    ValueHolder& operator=(const ValueHolder&) = delete;

    double Value() const { return _value; }
    void SetValue(double value);
    const std::vector<std::pair<double, double>>& StoredValues() const { return itsStoredValues; }

    // The time-weighted average over [start, end]; over an empty stretch, the value in force at start.
    double AverageValue(double start, double end) const;
    // The average with two decimals and digit grouping ("1,002.50").
    std::string getAverageValue(double start, double end) const;
    // Counts the recorded changes in [start, end] per bucket, numbered from start; null for a bucket size
    // of 0 or less.
    std::shared_ptr<TimeBucketCountOccurencesStat> ToTimeBucketCountOccurencesStat(const std::string& id,
                                                                                   double start, double end,
                                                                                   int bucketsize) const;

private:
    friend class StatReporter;

    std::vector<std::pair<double, double>> itsStoredValues;
    double _value = 0;
    StatReporter* _reporter = nullptr;
};

// Collects observed values and the ends of reporting periods, and writes the averages per period.
class StatReporter {
public:
    explicit StatReporter(Engine::SimContext* context) : _ctx(context) {}
    ~StatReporter();
    StatReporter(const StatReporter&) = delete;
    StatReporter& operator=(const StatReporter&) = delete;

    void AddObservedValue(ValueHolder* holder);
    void RemoveObservedValue(ValueHolder* holder);
    void endPeriod();
    void endPeriod(double theTime);
    // One line per value and period: previous end, ",", end and the average, run together ("0,1002.50").
    std::string report() const;
    // The same figures as comma-separated values with a header line, the name in the first column and
    // numbers without grouping: "name,start,end,average" then "queue,0,100,2.50".
    std::string reportCsv() const;

    const std::vector<double>& Periods() const { return _periods; }

private:
    std::vector<ValueHolder*> _values;
    std::vector<double> _periods;
    Engine::SimContext* _ctx;
};

// Occurrences counted per bucket of a fixed number of seconds.
class TimeBucketCountOccurencesStat {
public:
    // Buckets are numbered from origin on.
    TimeBucketCountOccurencesStat(std::string id, int bucketsize, int numberofbuckets, double origin = 0);

    void IncrementOccurence(double incrementtime);
    int GetCount(int bucketindex) const;
    const std::string& ID() const { return _id; }
    int BucketSize() const { return _bucketsize; }
    int NumberOfBuckets() const { return _numberofbuckets; }
    int CountTotal() const { return _total; }
    double CountAvg() const { return _average; }
    int CountMin();
    int CountMax() const { return _max; }

private:
    std::string _id;
    int _bucketsize;
    int _numberofbuckets;
    double _origin;
    std::vector<int> _count;
    int _total = 0;
    double _average = 0;
    int _max = 0;
    int _min;
};

// Changes of a value (+1, -1) counted per bucket; the value of a bucket is the running sum up to it.
class TimeBucketValueStat {
public:
    TimeBucketValueStat(std::string id, int bucketsize, int numberofbuckets);

    void IncrementValue(double incrementtime);
    void DecrementValue(double decrementtime);
    int GetDeltaValue(int bucketindex) const;
    int GetValue(int bucketindex) const;
    const std::string& ID() const { return _id; }
    int CountMin();
    int CountMax();

private:
    std::string _id;
    int _bucketsize;
    int _numberofbuckets;
    std::vector<int> _count;
    int _max;
    int _min;
};

// The bucket of a time, checked against the number of buckets.
int BucketIndex(double time, int bucketsize, int numberofbuckets);

}  // namespace Zyvo::Simulator::Reporting
