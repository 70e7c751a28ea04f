/*
 * Records values over simulated time and condenses them into period averages and per-bucket
 * counts. A ValueHolder appends a time and value pair on each SetValue; a StatReporter holds plain
 * pointers to such holders, and for each period end it asks them for the average since the
 * previous end. Holder and reporter refer to each other, and each destructor clears the other's
 * side, so either may go first. The bucket classes keep one integer per time slice and find the
 * slice through BucketIndex, which rejects times past the last bucket.
 */
#include "simulation/flow/StatReporter.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/detail/NumberText.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Reporting {

namespace {

std::string Fixed2(double value) { return Util::FixedText(value, 2); }
std::string Grouped2(double value) { return Util::GroupThousands(Fixed2(value)); }

}  // namespace

int BucketIndex(double time, int bucketsize, int numberofbuckets) {
    double index = std::trunc(time / bucketsize);
    // The negated test also catches NaN, and the check comes before the cast because converting an
    // out-of-range double to int is undefined. With 3 buckets of 10, time 25 gives 2 and time 30
    // fails.
    if (!(index >= 0) || index >= numberofbuckets) {
        throw ArgumentOutOfRangeException::For("incrementtime",
                                               "Index was out of range. Must be non-negative and less than "
                                               "the size of the collection.");
    }
    return static_cast<int>(index);
}

BaseValueHolder::BaseValueHolder(std::string theName, Engine::SimContext* theCtx, StatReporter*)
    : _name(std::move(theName)), _ctx(theCtx) {}

double BaseValueHolder::Now() const {
    // Without a context or an engine all values are recorded at time 0.
    return _ctx != nullptr && _ctx->Engine() ? _ctx->Engine()->SimulatedTime() : 0;
}

ValueHolder::ValueHolder(std::string theName, Engine::SimContext* theCtx, double startValue,
                         StatReporter* theReporter)
    : BaseValueHolder(std::move(theName), theCtx, theReporter) {
    // Storing the start value keeps the history from ever being empty, which AverageValue relies
    // on when it reads the front entry.
    SetValue(startValue);
    if (theReporter != nullptr) theReporter->AddObservedValue(this);
}

ValueHolder::~ValueHolder() {
    if (_reporter != nullptr) _reporter->RemoveObservedValue(this);
}

void ValueHolder::SetValue(double value) {
    _value = value;
    itsStoredValues.emplace_back(Now(), value);
}

double ValueHolder::AverageValue(double start, double end) const {
    // Starts from the last value recorded strictly before start, or from the first one recorded if
    // there is none. The early break relies on times being stored in ascending order.
    double inforce = itsStoredValues.front().second;
    for (const auto& [t, v] : itsStoredValues) {
        if (!(t < start)) break;
        inforce = v;
    }
    // An empty stretch has no length to divide by.
    if (end == start) return inforce;
    double segment = start;
    double sum = 0;
    bool closed = false;
    for (const auto& [t, v] : itsStoredValues) {
        if (t < segment) continue;
        if (t > end) {
            sum += inforce * (end - segment);
            closed = true;
            break;
        }
        // Weights the old value by the time it lasted, then switches to the new one. With 2 set at
        // 0 and 6 set at 4, the average over 0 to 10 is (2 * 4 + 6 * 6) / 10 = 4.4.
        sum += inforce * (t - segment);
        segment = t;
        inforce = v;
    }
    // No change came after end, so the last value holds for the rest of the stretch.
    if (!closed) sum += inforce * (end - segment);
    return sum * (1 / (end - start));
}

std::string ValueHolder::getAverageValue(double start, double end) const {
    return Grouped2(AverageValue(start, end));
}

std::shared_ptr<TimeBucketCountOccurencesStat> ValueHolder::ToTimeBucketCountOccurencesStat(
    const std::string& id, double start, double end, int bucketsize) const {
    if (bucketsize <= 0) return nullptr;
    // Rounds up so that a partial stretch gets its own bucket: 0 to 25 in tens makes 3.
    int buckets = static_cast<int>(std::ceil((end - start) / bucketsize));
    auto stat = std::make_shared<TimeBucketCountOccurencesStat>(id, bucketsize, buckets, start);
    for (const auto& [t, v] : itsStoredValues) {
        if (t < start) continue;
        if (t > end) break;
        // A change at the very end of a whole number of buckets belongs to the last one.
        stat->IncrementOccurence(t == end && buckets > 0 ? std::min(t, start + (buckets - 1) * bucketsize)
                                                         : t);
    }
    return stat;
}

StatReporter::~StatReporter() {
    // The holders are not owned; clearing their back pointers keeps their destructors from calling
    // into a reporter that is gone.
    for (ValueHolder* holder : _values) holder->_reporter = nullptr;
}

void StatReporter::AddObservedValue(ValueHolder* holder) {
    if (holder == nullptr) return;
    // Duplicates are not filtered, so a holder added twice is reported twice; RemoveObservedValue
    // erases all its entries.
    _values.push_back(holder);
    holder->_reporter = this;
}

void StatReporter::RemoveObservedValue(ValueHolder* holder) {
    std::erase(_values, holder);
    if (holder != nullptr && holder->_reporter == this) holder->_reporter = nullptr;
}

void StatReporter::endPeriod() {
    endPeriod(_ctx != nullptr && _ctx->Engine() ? _ctx->Engine()->SimulatedTime() : 0);
}

void StatReporter::endPeriod(double theTime) { _periods.push_back(theTime); }

std::string StatReporter::report() const {
    std::string text;
    for (const ValueHolder* holder : _values) {
        // The first period starts at time 0 and each later one at the previous end, so ends of 100
        // and 250 give 0 to 100 and 100 to 250.
        double previous = 0;
        for (double t : _periods) {
            text +=
                Zyvo::ToText(previous) + "," + Zyvo::ToText(t) + holder->getAverageValue(previous, t) + "\n";
            previous = t;
        }
    }
    return text;
}

std::string StatReporter::reportCsv() const {
    std::string text = "name,start,end,average\n";
    for (const ValueHolder* holder : _values) {
        // A name with a comma or a quote is quoted, its quotes doubled.
        std::string name = holder->Name();
        // Line breaks call for quoting too, as they would otherwise end the record.
        if (name.find_first_of(",\"\n\r") != std::string::npos) {
            std::string quoted = "\"";
            for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            name = quoted + "\"";
        }
        double previous = 0;
        for (double t : _periods) {
            // Uses the ungrouped form, because a thousands comma would split the average into two
            // columns.
            text += name + "," + Zyvo::ToText(previous) + "," + Zyvo::ToText(t) + "," +
                    Fixed2(holder->AverageValue(previous, t)) + "\n";
            previous = t;
        }
    }
    return text;
}

TimeBucketCountOccurencesStat::TimeBucketCountOccurencesStat(std::string id, int bucketsize,
                                                             int numberofbuckets, double origin)
    : _id(std::move(id)),
      _bucketsize(bucketsize),
      _numberofbuckets(std::max(numberofbuckets, 0)),
      _origin(origin),
      _count(static_cast<std::size_t>(_numberofbuckets), 0),
      _min(INT_MAX) {}

void TimeBucketCountOccurencesStat::IncrementOccurence(double incrementtime) {
    // Throws before any counter changes, and also when there are no buckets, so the division below
    // never meets a zero.
    int index = BucketIndex(incrementtime - _origin, _bucketsize, _numberofbuckets);
    int& bucket = _count[static_cast<std::size_t>(index)];
    ++bucket;
    ++_total;
    _average = static_cast<double>(_total / _numberofbuckets);
    if (bucket > _max) _max = bucket;
}

int TimeBucketCountOccurencesStat::GetCount(int bucketindex) const {
    if (bucketindex < 0 || bucketindex >= _numberofbuckets) {
        throw ArgumentOutOfRangeException::For("bucketindex", "Index was out of range.");
    }
    return _count[static_cast<std::size_t>(bucketindex)];
}

int TimeBucketCountOccurencesStat::CountMin() {
    // Rescans all buckets, as raising one count does not tell whether another is still at the
    // minimum. Without buckets the result is INT_MAX.
    _min = INT_MAX;
    for (int c : _count) _min = std::min(_min, c);
    return _min;
}

TimeBucketValueStat::TimeBucketValueStat(std::string id, int bucketsize, int numberofbuckets)
    : _id(std::move(id)),
      _bucketsize(bucketsize),
      _numberofbuckets(std::max(numberofbuckets, 0)),
      _count(static_cast<std::size_t>(_numberofbuckets), 0),
      _max(INT_MIN),
      _min(INT_MAX) {}

void TimeBucketValueStat::IncrementValue(double incrementtime) {
    // Times count from 0 here; this class has no origin to subtract.
    ++_count[static_cast<std::size_t>(BucketIndex(incrementtime, _bucketsize, _numberofbuckets))];
}

void TimeBucketValueStat::DecrementValue(double decrementtime) {
    --_count[static_cast<std::size_t>(BucketIndex(decrementtime, _bucketsize, _numberofbuckets))];
}

int TimeBucketValueStat::GetDeltaValue(int bucketindex) const {
    if (bucketindex < 0 || bucketindex >= _numberofbuckets) {
        throw ArgumentOutOfRangeException::For("bucketindex", "Index was out of range.");
    }
    return _count[static_cast<std::size_t>(bucketindex)];
}

int TimeBucketValueStat::GetValue(int bucketindex) const {
    if (bucketindex >= _numberofbuckets)
        throw ArgumentOutOfRangeException::For("bucketindex", "Index was out of range.");
    int sum = 0;
    // Adds the net changes up to and including the bucket. Two increments in bucket 0 and one
    // decrement in bucket 2 give a value of 1 there, while GetDeltaValue gives -1.
    for (int i = 0; i <= bucketindex; ++i) sum += _count[static_cast<std::size_t>(i)];
    return sum;
}

int TimeBucketValueStat::CountMin() {
    _min = INT_MAX;
    for (int c : _count) _min = std::min(_min, c);
    return _min;
}

// Gives the largest net change of a single bucket, not the largest running value, and INT_MIN
// without buckets. It is recomputed on each call because a decrement can lower the maximum.
int TimeBucketValueStat::CountMax() {
    _max = INT_MIN;
    for (int c : _count) _max = std::max(_max, c);
    return _max;
}

}  // namespace Zyvo::Simulator::Reporting
