#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/detail/EventQueue.hpp"

namespace Zyvo::Simulator::Testing {

// An event queue driven side by side with a plain sorted reference: every operation is applied to both,
// and every event taken, every earliest time and every refusal is compared. The first disagreement is kept
// in fault (empty while both agree); later operations still run, on whatever state they find.
class QueueModel {
public:
    using EventQueue = Zyvo::Simulator::Engine::detail::EventQueue;
    using SchedulableEvent = Zyvo::Simulator::Engine::SchedulableEvent;
    using IJob = Zyvo::Simulator::Engine::IJob;

    // What the queue must hand out, in the order it must: time, then higher priority, then the job of larger
    // identity, then the smaller creation number.
    struct Key {
        double time;
        std::int32_t priority;
        std::uint64_t identity;
        std::int64_t sortOrder;
        bool operator<(const Key& other) const {
            return std::tuple(time, -static_cast<std::int64_t>(priority), ~identity, sortOrder) <
                   std::tuple(other.time, -static_cast<std::int64_t>(other.priority), ~other.identity,
                              other.sortOrder);
        }
        bool operator==(const Key& other) const = default;
    };
    static Key Of(const SchedulableEvent& e) {
        return {e.Time(), e.Priority(), e.Job() ? e.Job()->JobIdentity() : 0, e.SortOrder()};
    }

    // Which job a new event gets.
    enum class Pick { None, Fresh, Again, Running };

    explicit QueueModel(std::size_t bucketsFrom = EventQueue::BucketsFrom) : queue(bucketsFrom) {}

    // The latest finite time taken: what a scheduler's clock would read.
    double Now() const { return _now; }
    std::size_t Size() const { return _waiting.size(); }
    bool Empty() const { return _waiting.empty(); }
    bool Failed() const { return !fault.empty(); }

    // Adds an event; the job for Again is chosen by which (modulo the jobs kept). Returns whether it was
    // queued (false when the reference refuses it, which the queue must do too).
    bool Add(double time, std::int32_t priority, Pick pick, std::uint64_t which = 0) {
        std::shared_ptr<IJob> job = JobFor(pick, which);
        SchedulableEvent event(time, job, priority);
        Key key = Of(event);
        if (key.identity != 0 && _held.contains({key.identity, key.time, key.priority})) {
            try {
                queue.Add(std::move(event));
                Fail("an event equal to a held one was accepted", key);
            } catch (const Zyvo::ArgumentException&) {
            }
            Compare();
            return false;
        }
        queue.Add(std::move(event));
        _waiting.insert(key);
        if (key.identity != 0) _held.insert({key.identity, key.time, key.priority});
        return true;
    }

    // Takes the earliest event as a scheduler pass does; inside runs while it is taken, as its job would.
    void Take(const std::function<void()>& inside = {}) {
        if (_waiting.empty()) {
            if (!queue.Empty() || queue.Min() != nullptr)
                Fail("the queue holds events the reference does not", {});
            return;
        }
        Key first = *_waiting.begin();
        Compare();
        if (!queue.MinDueBy(first.time)) Fail("MinDueBy is false at the earliest time", first);
        if (std::isfinite(first.time) && queue.MinDueBy(std::nextafter(first.time, -INFINITY))) {
            Fail("MinDueBy is true before the earliest time", first);
        }
        if (queue.Empty()) {
            Fail("the queue is empty", first);
            return;
        }
        ++_taken;
        EventQueue::Taken taken(queue);
        if (!(Of(*taken) == first)) Fail("took " + Text(Of(*taken)) + ", expected", first);
        _waiting.erase(first);
        double outer = _now;
        if (std::isfinite(first.time)) _now = std::max(outer, first.time);
        _running.push_back(taken->Job());
        if (inside) inside();
        _running.pop_back();
        if (!_running.empty()) _now = outer;
        if (first.identity != 0) _held.erase({first.identity, first.time, first.priority});
    }

    void RemoveMin() {
        if (_waiting.empty()) return;
        Key first = *_waiting.begin();
        Compare();
        queue.RemoveMin();
        Forget(first);
    }

    // Removes the events whose creation number is r modulo m.
    void RemoveWhere(std::int64_t m, std::int64_t r) {
        std::size_t removed =
            queue.RemoveWhere([&](const SchedulableEvent& e) { return e.SortOrder() % m == r; });
        std::vector<Key> gone;
        for (const Key& key : _waiting) {
            if (key.sortOrder % m == r) gone.push_back(key);
        }
        for (const Key& key : gone) Forget(key);
        if (removed != gone.size()) Fail("RemoveWhere removed " + std::to_string(removed) + " events", {});
        Compare();
    }

    void Clear() {
        queue.Clear();
        for (const Key& key : std::vector<Key>(_waiting.begin(), _waiting.end())) Forget(key);
        if (!queue.Empty()) Fail("the queue is not empty after Clear", {});
    }

    // Compares everything the queue holds, in no order.
    void CheckContents() {
        if (queue.Count() != _waiting.size()) {
            Fail("holds " + std::to_string(queue.Count()) + " events, expected " +
                     std::to_string(_waiting.size()),
                 {});
        }
        std::size_t seen = 0;
        for (const SchedulableEvent& e : queue.Items()) {
            if (!_waiting.contains(Of(e))) Fail("holds an event the reference does not", Of(e));
            ++seen;
        }
        if (seen != _waiting.size()) Fail("Items visits " + std::to_string(seen) + " events", {});
    }

    EventQueue queue;
    std::string fault;

private:
    // The earliest event and the count, as the queue reports them.
    void Compare() {
        if (queue.Count() != _waiting.size()) {
            Fail("holds " + std::to_string(queue.Count()) + " events, expected " +
                     std::to_string(_waiting.size()),
                 {});
            return;
        }
        if (_waiting.empty()) return;
        const SchedulableEvent* min = queue.Min();
        if (min == nullptr || !(Of(*min) == *_waiting.begin())) {
            Fail("earliest is " + (min ? Text(Of(*min)) : std::string("none")) + ", expected",
                 *_waiting.begin());
        } else if (queue.MinTime() != _waiting.begin()->time) {
            Fail("MinTime disagrees with the earliest event", *_waiting.begin());
        }
    }
    void Forget(const Key& key) {
        _waiting.erase(key);
        if (key.identity != 0) _held.erase({key.identity, key.time, key.priority});
    }
    std::shared_ptr<IJob> JobFor(Pick pick, std::uint64_t which) {
        switch (pick) {
            case Pick::None:
                return nullptr;
            case Pick::Running:
                if (!_running.empty() && _running.back()) return _running.back();
                [[fallthrough]];
            case Pick::Again:
                if (!_jobs.empty()) return _jobs[which % _jobs.size()];
                [[fallthrough]];
            case Pick::Fresh:
                break;
        }
        auto job = std::make_shared<Zyvo::Simulator::Engine::ActionJob>(nullptr, nullptr);
        // A few kept for queueing again; the rest live as long as their events.
        if (_jobs.size() < 64) {
            _jobs.push_back(job);
        } else if (which % 16 == 0) {
            _jobs[which / 16 % _jobs.size()] = job;
        }
        return job;
    }
    static std::string Text(const Key& key) {
        return "(" + std::to_string(key.time) + ", " + std::to_string(key.priority) + ", job " +
               std::to_string(key.identity) + ", #" + std::to_string(key.sortOrder) + ")";
    }
    void Fail(const std::string& what, const Key& key) {
        if (fault.empty()) fault = what + " " + Text(key) + " after " + std::to_string(_taken) + " takes";
    }

    std::set<Key> _waiting;
    // (identity, time, priority) of every held event that has a job, waiting or being taken.
    std::set<std::tuple<std::uint64_t, double, std::int32_t>> _held;
    std::vector<std::shared_ptr<IJob>> _jobs;
    std::vector<std::shared_ptr<IJob>> _running;
    double _now = 0;
    std::size_t _taken = 0;
};

}  // namespace Zyvo::Simulator::Testing
