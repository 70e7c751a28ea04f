#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/EventQueue.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;

// What the queue must hand out, and in which order: the same events kept in a sorted list.
struct Expected {
    double time;
    std::int32_t priority;
    std::uint64_t identity;
    std::int64_t sortOrder;
};
bool Before(const Expected& a, const Expected& b) {
    if (a.time != b.time) return a.time < b.time;
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.identity != b.identity) return a.identity > b.identity;
    return a.sortOrder < b.sortOrder;
}
Expected Of(const SchedulableEvent& e) {
    return {e.Time(), e.Priority(), e.Job() ? e.Job()->JobIdentity() : 0, e.SortOrder()};
}
bool Same(const Expected& a, const Expected& b) {
    return a.time == b.time && a.priority == b.priority && a.identity == b.identity && a.sortOrder == b.sortOrder;
}

// Times drawn the ways models draw them: exponential gaps, a few instants shared by many events, a wide
// spread with far-away and infinite times.
struct Times {
    enum Kind { Hold, Clustered, Spread } kind;
    std::mt19937_64 random{7};
    double Next(double now) {
        std::uniform_real_distribution<double> unit(0, 1);
        switch (kind) {
            case Hold:
                return now + std::exponential_distribution<double>(1.0)(random);
            case Clustered:
                return std::floor(now) + static_cast<double>(random() % 4);
            case Spread: {
                double u = unit(random);
                if (u < 0.01) return std::numeric_limits<double>::infinity();
                if (u < 0.05) return now + 1e9 * unit(random);
                if (u < 0.2) return now;
                return now + std::pow(10.0, 6 * unit(random) - 3);
            }
        }
        return now;
    }
};

struct ExpectedOrder {
    bool operator()(const Expected& a, const Expected& b) const { return Before(a, b); }
};

struct Model {
    EventQueue queue;
    std::set<Expected, ExpectedOrder> expected;
    // (identity, time, priority) of the queued events that have a job.
    std::set<std::tuple<std::uint64_t, double, std::int32_t>> keys;
    std::vector<std::shared_ptr<IJob>> jobs;
    std::mt19937_64 random{11};
    double now = 0;

    std::shared_ptr<IJob> SomeJob() {
        // Mostly fresh jobs, some queued again, some events without a job.
        std::uint64_t pick = random() % 10;
        if (pick == 0) return nullptr;
        if (pick < 3 && !jobs.empty()) return jobs[random() % jobs.size()];
        if (jobs.size() < 4000) {
            jobs.push_back(std::make_shared<ActionJob>(nullptr, nullptr));
            return jobs.back();
        }
        std::shared_ptr<IJob>& slot = jobs[random() % jobs.size()];
        slot = std::make_shared<ActionJob>(nullptr, nullptr);
        return slot;
    }
    void Add(double time, std::int32_t priority) {
        SchedulableEvent event(time, SomeJob(), priority);
        Expected e = Of(event);
        if (e.identity != 0 && keys.contains({e.identity, e.time, e.priority})) {
            EXPECT_THROW(queue.Add(std::move(event)), Zyvo::ArgumentException);
            return;
        }
        queue.Add(std::move(event));
        expected.insert(e);
        if (e.identity != 0) keys.insert({e.identity, e.time, e.priority});
    }
    void Forget(const Expected& e) {
        if (e.identity != 0) keys.erase({e.identity, e.time, e.priority});
        expected.erase(e);
    }
    // Takes the earliest event as the scheduler does, checking it against the sorted list.
    void Take() {
        Expected first = *expected.begin();
        ASSERT_NE(queue.Min(), nullptr);
        EXPECT_TRUE(Same(Of(*queue.Min()), first));
        EXPECT_EQ(queue.MinTime(), first.time);
        EventQueue::Taken taken(queue);
        EXPECT_TRUE(Same(Of(*taken), first));
        if (std::isfinite(first.time)) now = std::max(now, first.time);
        Forget(first);
    }
    void Check() {
        ASSERT_EQ(queue.Count(), expected.size());
        std::size_t seen = 0;
        for (const SchedulableEvent& e : queue.Items()) {
            EXPECT_TRUE(expected.contains(Of(e)));
            ++seen;
        }
        EXPECT_EQ(seen, expected.size());
    }
};

// Long runs of adding and taking, through the sizes at which the queue changes how it keeps its events.
TEST(EventQueueTest, HandsOutEventsInTheTotalOrderAtEverySize) {
    for (Times::Kind kind : {Times::Hold, Times::Clustered, Times::Spread}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Model m;
        Times times{kind};
        for (int round = 0; round < 3; ++round) {
            std::size_t target = round == 1 ? 300 : 20000;
            while (m.expected.size() < target) {
                m.Add(times.Next(m.now), static_cast<std::int32_t>(m.random() % 3) - 1);
            }
            m.Check();
            // Hold: every event taken queues one.
            for (int i = 0; i < 20000; ++i) {
                m.Take();
                m.Add(times.Next(m.now), static_cast<std::int32_t>(m.random() % 3) - 1);
                if (::testing::Test::HasFailure()) return;
            }
            m.Check();
            // Drain most of it.
            while (m.expected.size() > 50) m.Take();
            m.Check();
        }
        while (!m.expected.empty()) m.Take();
        EXPECT_TRUE(m.queue.Empty());
    }
}

TEST(EventQueueTest, RemovalsAndClearingKeepTheRestInOrder) {
    Model m;
    Times times{Times::Hold};
    while (m.expected.size() < 30000) m.Add(times.Next(m.now), 0);
    for (int i = 0; i < 1000; ++i) m.Take();
    // Remove every third event by creation order, and a run of the earliest ones unrun.
    std::size_t removed = m.queue.RemoveWhere([](const SchedulableEvent& e) { return e.SortOrder() % 3 == 0; });
    std::vector<Expected> gone;
    for (const Expected& e : m.expected) {
        if (e.sortOrder % 3 == 0) gone.push_back(e);
    }
    for (const Expected& e : gone) m.Forget(e);
    EXPECT_EQ(removed, gone.size());
    m.Check();
    for (int i = 0; i < 100; ++i) {
        Expected first = *m.expected.begin();
        EXPECT_TRUE(Same(Of(*m.queue.Min()), first));
        m.queue.RemoveMin();
        m.Forget(first);
    }
    for (int i = 0; i < 5000; ++i) {
        m.Take();
        m.Add(times.Next(m.now), 0);
    }
    m.Check();
    // Jobs of cleared events count as not queued: queueing them again at the same time is fine.
    m.queue.Clear();
    m.expected.clear();
    m.keys.clear();
    EXPECT_TRUE(m.queue.Empty());
    EXPECT_EQ(m.queue.Min(), nullptr);
    for (std::shared_ptr<IJob>& job : m.jobs) m.queue.Add(1.0, job, 0);
    EXPECT_EQ(m.queue.Count(), m.jobs.size());
    EXPECT_THROW(m.queue.Add(1.0, m.jobs.front(), 0), Zyvo::ArgumentException);
}

}  // namespace
