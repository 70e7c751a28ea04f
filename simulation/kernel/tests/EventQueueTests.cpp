#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/detail/EventQueue.hpp"
#include "simulation/kernel/detail/JobLayout.hpp"
#include "simulation/kernel/tests/QueueModel.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Engine::detail::EventQueue;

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
    return a.time == b.time && a.priority == b.priority && a.identity == b.identity &&
           a.sortOrder == b.sortOrder;
}

// Times drawn the ways models draw them: exponential gaps at several densities, a few instants shared by
// many events, bursts far apart, a wide spread with far-away and infinite times.
struct Times {
    enum Kind { Hold, Dense, Sparse, Clustered, Bursts, Spread } kind = Hold;
    std::mt19937_64 random{7};
    double Next(double now) {
        std::uniform_real_distribution<double> unit(0, 1);
        std::exponential_distribution<double> exponential(1.0);
        switch (kind) {
            case Hold:
                return now + exponential(random);
            case Dense:
                return now + exponential(random) * 1e-3;
            case Sparse:
                return now + exponential(random) * 1e3;
            case Clustered:
                return std::floor(now) + static_cast<double>(random() % 4);
            case Bursts:
                return (std::floor(now / 1000) + 1 + static_cast<double>(random() % 3)) * 1000 + unit(random);
            case Spread: {
                double u = unit(random);
                if (u < 0.01) return std::numeric_limits<double>::infinity();
                if (u < 0.04) return now + 1e12 * unit(random);
                if (u < 0.06) return now;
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
    // Buckets from a size the tests reach quickly.
    EventQueue queue{4096};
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

// Long runs of adding and taking, through the sizes at which the queue changes how it keeps its events and
// through changes of the times' spacing that make it choose its buckets again.
TEST(EventQueueTest, HandsOutEventsInTheTotalOrderAtEverySize) {
    Model m;
    Times times;
    auto priority = [&] { return static_cast<std::int32_t>(m.random() % 3) - 1; };
    auto hold = [&](Times::Kind kind, int steps) {
        times.kind = kind;
        for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) {
            m.Take();
            m.Add(times.Next(m.now), priority());
        }
        m.Check();
    };
    auto fill = [&](Times::Kind kind, std::size_t size) {
        times.kind = kind;
        while (m.expected.size() < size) m.Add(times.Next(m.now), priority());
        m.Check();
    };
    auto drain = [&](std::size_t size) {
        while (m.expected.size() > size && !::testing::Test::HasFailure()) m.Take();
        m.Check();
    };
    // Events at no reachable time stay behind every bucket until only they are left.
    fill(Times::Hold, 12000);
    for (int i = 0; i < 4000; ++i) m.Add(std::numeric_limits<double>::infinity(), priority());
    hold(Times::Hold, 12000);
    drain(0);
    fill(Times::Hold, 12000);
    hold(Times::Dense, 12000);
    hold(Times::Sparse, 12000);
    hold(Times::Bursts, 12000);
    hold(Times::Spread, 12000);
    drain(50);
    fill(Times::Clustered, 6000);
    hold(Times::Clustered, 6000);
    drain(0);
    EXPECT_TRUE(m.queue.Empty());
    fill(Times::Spread, 10000);
    drain(0);
    EXPECT_TRUE(m.queue.Empty());
}

// When only events at no reachable time are left behind the buckets, what comes next still goes first.
TEST(EventQueueTest, EventsAddedAfterTheUnreachableOnesComeBeforeThem) {
    Model m;
    Times times;
    while (m.expected.size() < 5000) m.Add(times.Next(m.now), 0);
    for (int i = 0; i < 4000; ++i) m.Add(std::numeric_limits<double>::infinity(), 0);
    while (std::isfinite(m.expected.begin()->time)) m.Take();
    m.Take();
    for (int i = 0; i < 500; ++i) m.Add(times.Next(m.now), 0);
    m.Check();
    while (!m.expected.empty() && !::testing::Test::HasFailure()) m.Take();
}

TEST(EventQueueTest, RemovalsAndClearingKeepTheRestInOrder) {
    Model m;
    Times times{Times::Hold};
    while (m.expected.size() < 15000) m.Add(times.Next(m.now), 0);
    for (int i = 0; i < 1000; ++i) m.Take();
    // Remove every third event by creation order, and a run of the earliest ones unrun.
    std::size_t removed =
        m.queue.RemoveWhere([](const SchedulableEvent& e) { return e.SortOrder() % 3 == 0; });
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

using Zyvo::Simulator::Testing::QueueModel;
using Pick = QueueModel::Pick;

// Runs like a scheduler's: each taken event's job adds 0 to 3 events while it runs, some at its own time,
// with few distinct priorities, some for jobs already queued (or itself), some without a job; now and then
// events are removed unrun. The mean number of adds per take moves the size up and down through the
// thresholds at which the queue changes how it keeps its events, and the spacing of the times changes on
// the way, so that buckets are chosen again.
struct Script {
    QueueModel& m;
    std::mt19937_64 random;
    Times times;

    void Step(const std::uint32_t (&weights)[4]) {
        std::uint32_t total = weights[0] + weights[1] + weights[2] + weights[3];
        m.Take([&] {
            std::uint32_t draw = static_cast<std::uint32_t>(random() % total);
            int adds = 0;
            while (draw >= weights[adds]) draw -= weights[adds++];
            for (int i = 0; i < adds; ++i) {
                std::uint64_t r = random();
                double time = r % 5 == 0 ? m.Now() : times.Next(m.Now());
                auto priority = static_cast<std::int32_t>((r >> 8) % 4 == 0 ? (r >> 10) % 3 : 1) - 1;
                std::uint64_t p = (r >> 16) % 20;
                Pick pick = p == 0 ? Pick::None : p == 1 ? Pick::Running : p < 4 ? Pick::Again : Pick::Fresh;
                m.Add(time, priority, pick, r >> 24);
            }
        });
        std::uint64_t r = random();
        if (r % 4096 == 0) m.RemoveMin();
        if (r % 65536 == 1) m.RemoveWhere(7, static_cast<std::int64_t>((r >> 20) % 7));
    }
    // Steps until the size passes target in the direction the weights move it (or for steps), switching the
    // spacing of times every 8192 steps.
    void Run(const std::uint32_t (&weights)[4], std::size_t target, std::size_t steps) {
        const bool growing = weights[2] + 2 * weights[3] > weights[0];
        auto shortOf = [&] { return growing ? m.Size() < target : m.Size() > target; };
        for (std::size_t i = 0; i < steps && shortOf() && !m.Failed(); ++i) {
            if (i % 8192 == 0) times.kind = static_cast<Times::Kind>(random() % 6);
            if (m.Empty()) m.Add(times.Next(m.Now()), 0, Pick::Fresh);
            Step(weights);
        }
        m.CheckContents();
    }
};

struct Course {
    std::uint64_t seed;
    std::size_t bucketsFrom;
    std::size_t peak;
    int cycles;
};
void PrintTo(const Course& c, std::ostream* out) {
    *out << "seed " << c.seed << ", buckets from " << c.bucketsFrom << ", " << c.cycles << " x up to "
         << c.peak;
}

class EventQueueAgainstReference : public ::testing::TestWithParam<Course> {};

TEST_P(EventQueueAgainstReference, HandsOutEveryEventInTheOrderOfASortedSet) {
    const Course run = GetParam();
    QueueModel m(run.bucketsFrom);
    Script script{m, std::mt19937_64(run.seed), Times{}};
    script.times.random.seed(run.seed + 1);
    const std::uint32_t grow[4] = {1, 1, 3, 5}, hold[4] = {1, 2, 1, 0}, shrink[4] = {3, 1, 0, 0};
    for (int cycle = 0; cycle < run.cycles && !m.Failed(); ++cycle) {
        for (int i = 0; i < 4; ++i) m.Add(script.times.Next(m.Now()), 0, Pick::Fresh);
        script.Run(grow, run.peak, ~std::size_t{0});
        script.Run(hold, 0, 30000);
        script.Run(shrink, 0, ~std::size_t{0});
        while (!m.Empty() && !m.Failed()) m.Take();
    }
    EXPECT_EQ(m.fault, "");
    EXPECT_TRUE(m.queue.Empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventQueueAgainstReference,
                         ::testing::Values(Course{1, EventQueue::BucketsFrom, 250000, 1},
                                           Course{2, 1024, 12000, 6}, Course{3, 4096, 40000, 2},
                                           Course{4, 1024, 300, 40}));

// The smallest runs that once handed out an event too late: a few events queued, then passes that take the
// earliest and add some while it runs (offsets from its time), then the rest taken.
struct Minimal {
    const char* name;
    std::vector<std::pair<double, std::int32_t>> queued;
    std::vector<std::vector<double>> passes;
    Pick pick = Pick::Fresh;
};

TEST(EventQueueTest, SmallestRunsThatShowedALateEvent) {
    const Minimal cases[] = {
        {"the last node is earlier than the child that moved up", {{1, 0}, {3, 0}, {2, 0}}, {{10}}},
        {"equal times, ordered by job", {{1, 0}, {1, 0}, {1, 0}}, {{3}}},
        {"equal times, ordered by priority", {{1, 0}, {1, 1}, {1, 0}}, {{2}}},
        {"bare wake-ups, in creation order", {{1, 0}, {2, 0}, {1, 0}}, {{1}}, Pick::None},
        {"at +0 and later from one job, then later from the one at +0",
         {{1, 0}, {86400, 0}, {86400, 0}},
         {{0.333, 0}, {0.5}}},
        {"a wider heap, after a pass that added nothing",
         {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {3, 0}, {6, 0}},
         {{}, {18}}},
    };
    for (const Minimal& c : cases) {
        SCOPED_TRACE(c.name);
        QueueModel m;
        for (auto [time, priority] : c.queued) m.Add(time, priority, c.pick);
        for (const std::vector<double>& adds : c.passes) {
            m.Take([&] {
                for (double offset : adds) m.Add(m.Now() + offset, 0, c.pick);
            });
        }
        while (!m.Empty() && !m.Failed()) m.Take();
        EXPECT_EQ(m.fault, "");
        EXPECT_TRUE(m.queue.Empty());
    }
}

// 80 000 queueings of one job among 100 000 events of others: each check for a duplicate compares one
// waiting event (or looks one up), however long the queue, and still refuses every true duplicate.
TEST(EventQueueTest, RefusingADuplicateComparesOneWaitingEventHoweverLongTheQueue) {
    EventQueue queue;
    for (int i = 0; i < 100000; ++i) queue.Add(i * 0.25, std::make_shared<ActionJob>(nullptr, nullptr), 0);
    auto job = std::make_shared<ActionJob>(nullptr, nullptr);
    const int times = 80000;
    for (int i = 0; i < times; ++i) queue.Add(0.125 + i, job, i % 3);
    for (int i = 0; i < times; i += 97) {
        EXPECT_THROW(queue.Add(0.125 + i, job, i % 3), Zyvo::ArgumentException);
    }
    queue.Add(0.125, job, 3);
    queue.Add(0.0625, job, 0);
    EXPECT_LE(queue.Compared(), 2u * times);
    // Taken events no longer wait: queueing them again is fine, the others are still refused.
    for (int i = 0; i < 1000; ++i) EventQueue::Taken taken(queue);
    queue.Add(0.125, job, 0);
    queue.Add(0.0625, job, 0);
    EXPECT_THROW(queue.Add(300.125, job, 0), Zyvo::ArgumentException);
    EXPECT_EQ(queue.Count(), 100000u + times + 2 - 1000 + 2);
    EXPECT_LE(queue.Compared(), 2u * times + 10);
}

// A job may wait in two queues at once; each refuses only its own duplicates, and its count of waiting
// events stays right through takes and removals on both.
TEST(EventQueueTest, AJobWaitingInTwoQueuesIsRefusedByEachForItsOwnEvents) {
    EventQueue a, b;
    auto job = std::make_shared<ActionJob>(nullptr, nullptr);
    a.Add(1, job, 0);
    a.Add(2, job, 0);
    b.Add(1, job, 0);
    b.Add(3, job, 0);
    EXPECT_THROW(a.Add(2, job, 0), Zyvo::ArgumentException);
    EXPECT_THROW(b.Add(3, job, 0), Zyvo::ArgumentException);
    EXPECT_THROW(b.Add(1, job, 0), Zyvo::ArgumentException);
    a.Add(3, job, 0);
    { EventQueue::Taken taken(a); }  // 1 leaves a
    a.Add(1, job, 0);
    a.RemoveWhere([](const SchedulableEvent& e) { return e.Time() != 1; });
    EXPECT_EQ(a.Count(), 1u);
    a.RemoveMin();
    // Only b holds it now; what b refuses is unchanged, and a takes it afresh.
    EXPECT_THROW(b.Add(1, job, 0), Zyvo::ArgumentException);
    a.Add(2, job, 0);
    a.Add(5, job, 0);
    EXPECT_THROW(a.Add(5, job, 0), Zyvo::ArgumentException);
    b.Clear();
    b.Add(1, job, 0);
    b.Add(3, job, 0);
    EXPECT_THROW(b.Add(3, job, 0), Zyvo::ArgumentException);
    EXPECT_EQ(a.Count(), 2u);
    EXPECT_EQ(b.Count(), 2u);
}

// Records where allocate_shared puts its block; empty, as MakeJob's allocator is, so that the block is laid
// out alike.
template <class T>
struct RecordingAllocator {
    using value_type = T;
    static inline const void* last = nullptr;
    RecordingAllocator() = default;
    template <class U>
    RecordingAllocator(const RecordingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        T* block = std::allocator<T>().allocate(n);
        RecordingAllocator<char>::last = block;
        return block;
    }
    void deallocate(T* block, std::size_t n) noexcept { std::allocator<T>().deallocate(block, n); }
    template <class U>
    friend bool operator==(const RecordingAllocator&, const RecordingAllocator<U>&) noexcept {
        return true;
    }
};

// The queue warms a job from offsets worked out from the layout of an action job made by MakeJob: each is
// checked here against real jobs.
TEST(EventQueueTest, TheJobLayoutThatWarmingAssumesHolds) {
    namespace Layout = Zyvo::Simulator::Engine::detail::JobLayout;
    auto job = std::allocate_shared<ActionJob>(RecordingAllocator<ActionJob>(), nullptr, nullptr);
    auto at = [](const void* p) { return reinterpret_cast<std::intptr_t>(p); };
    EXPECT_EQ(at(job.get()) - at(RecordingAllocator<char>::last), Layout::SharedCount);
    EXPECT_EQ(at(static_cast<IJob*>(job.get())) - at(job.get()), Layout::ActionPart);
    auto made = MakeJob<ActionJob>(nullptr, nullptr);
    EXPECT_EQ(at(static_cast<IJob*>(made.get())) - at(made.get()), Layout::ActionPart);
    constexpr auto offsets = Layout::WarmOffsets<64>();
    EXPECT_EQ(offsets.front(), -Layout::Front);
    EXPECT_EQ(offsets.back(), static_cast<std::ptrdiff_t>(sizeof(IJob)) - 1);
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_GT(offsets[i], offsets[i - 1]);
        EXPECT_LE(offsets[i] - offsets[i - 1], 64);
    }
}

}  // namespace
