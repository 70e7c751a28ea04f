/*
 * Drives the rolling-horizon engine and the pseudo-event generator through small scenarios with
 * known results. The engine test switches the time scale and render updates, then runs one job
 * through the scheduler's future-events queue. The generator tests register periodic events, call
 * Update with a time and a window length, and compare the text that the registered Recorder
 * objects append to a shared list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/PseudoEventGenerator.hpp"
#include "simulation/kernel/RollingHorizonEventScheduler.hpp"
#include "simulation/kernel/RollingHorizonSimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

using namespace Zyvo::Simulator::Engine;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Appends one entry such as "e0(12,15)" per execution. It keeps a reference to the caller's
// vector, so that vector has to outlive the recorder and the generator holding it.
struct Recorder : IPseudoEvent {
    explicit Recorder(std::string name, std::vector<std::string>& calls)
        : name(std::move(name)), calls(calls) {}
    void Execute(double last, double now) override {
        std::ostringstream call;
        call << name << '(' << last << ',' << now << ')';
        calls.push_back(call.str());
    }
    void Dispose() override {}
    std::string name;
    std::vector<std::string>& calls;
};

}  // namespace

TEST(RollingHorizonSimEngine, ATimeScaleAloneLeavesRenderUpdatesOff) {
    SimContext context(SimContext::SimTimeMaster::STAGE3D,
                       std::make_shared<Zyvo::Simulator::Testing::ManualClock>());
    auto engine = RollingHorizonSimEngine::Create(&context);
    EXPECT_EQ(context.Engine(), engine);
    ASSERT_NE(dynamic_cast<RollingHorizonEventScheduler*>(&engine->Scheduler()), nullptr);

    engine->SetTimeScale(2);
    EXPECT_FALSE(engine->IncludeRenderUpdates());
    EXPECT_EQ(engine->DeltaRenderTime(), Infinity);

    // The flows' set-up ends where SimEngine's does.
    engine->SetTimeScale(1);
    EXPECT_FALSE(engine->IncludeRenderUpdates());
    // Neither time scale switched the updates on; this explicit call does, and the delay then
    // drops from infinity to 1 until a delay is set.
    engine->SetIncludeRenderUpdates(true);
    EXPECT_EQ(engine->DeltaRenderTime(), 1);
    engine->SetDeltaRenderTime(0.02);
    EXPECT_TRUE(engine->IncludeRenderUpdates());
    EXPECT_EQ(engine->DeltaRenderTime(), 0.02);

    engine->SetTimeScale(Infinity);  // switches them off, leaving the delay
    EXPECT_FALSE(engine->IncludeRenderUpdates());
    EXPECT_EQ(engine->DeltaRenderTime(), 0.02);

    // Otherwise it runs jobs as SimEngine does, on its future-events queue.
    int rollbacks = 0;
    engine->OnRollingBack.Add([&] { ++rollbacks; });
    std::vector<double> ran;
    engine->ScheduleJobAt(
        std::make_shared<ActionJob>(&context, [&] { ran.push_back(engine->SimulatedTime()); }), 3);
    // The static_cast relies on the ASSERT_NE with dynamic_cast above, which ends the test if the
    // scheduler has another type.
    auto& scheduler = static_cast<RollingHorizonEventScheduler&>(engine->Scheduler());
    EXPECT_EQ(scheduler.FutureEvents().Count(), 1u);
    engine->Run();
    EXPECT_EQ(ran, std::vector<double>{3});
    EXPECT_TRUE(scheduler.PastEvents().Empty());
    EXPECT_EQ(rollbacks, 0);
}

TEST(PseudoEventGenerator, ExecutesEveryOccurrenceOfTheWindowInTimeOrder) {
    struct Keeper {
        double start;
        double period;
    };
    struct Case {
        std::vector<Keeper> keepers;
        double now;
        double delta;
        std::vector<std::string> calls;
    };
    // Update covers now up to but excluding now + delta. In the first row that is 12 to 22, so
    // start 10 with period 5 gives 15 and 20. The first number in a call is the window's start,
    // not the previous occurrence. In the last row two keepers interleave by time: 0, 1, 4, 5.
    const Case cases[] = {
        {{{10, 5}}, 12, 10, {"e0(12,15)", "e0(12,20)"}},
        {{{10, 5}}, 10, 5, {"e0(10,10)"}},  // the window's start is in, its end is not
        {{{30, 5}}, 12, 10, {}},
        {{{0, 4}, {1, 4}}, 0, 6, {"e0(0,0)", "e1(0,1)", "e0(0,4)", "e1(0,5)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        PseudoEventGenerator generator;
        for (std::size_t i = 0; i < c.keepers.size(); ++i) {
            generator.generatePeriodAt(c.keepers[i].start, c.keepers[i].period,
                                       std::make_shared<Recorder>(i == 0 ? "e0" : "e1", calls));
        }
        generator.Update(c.now, c.delta);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(PseudoEventGenerator, CancelAndBadPeriods) {
    std::vector<std::string> calls;
    auto event = std::make_shared<Recorder>("e", calls);
    PseudoEventGenerator generator;
    generator.generatePeriodAt(0, 10, event);
    generator.generatePeriodAt(5, 10, event);
    // Of the two registrations the one starting at 0 goes: the window from 0 to 10 then holds just
    // the occurrence at 5. Had the other gone, the log would read "e(0,0)".
    generator.cancel(event);  // one registration of two
    // Cancelling an event that was not registered is accepted and removes nothing.
    generator.cancel(std::make_shared<Recorder>("other", calls));
    ASSERT_EQ(generator.comingEvents().size(), 1u);
    generator.Update(0, 10);
    EXPECT_EQ(calls, std::vector<std::string>{"e(0,5)"});

    EXPECT_THROW(generator.generatePeriodAt(0, 0, event), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(generator.generatePeriodAt(0, -1, event), Zyvo::ArgumentOutOfRangeException);
    PseudoEventGenerator far;
    far.generatePeriodAt(0, 1e-3, event);
    // From 0 to 1e7 in steps of 1e-3 is 1e10 periods, more than a 32-bit integer can hold, and
    // Update throws.
    EXPECT_THROW(far.Update(1e7, 1), std::overflow_error);
}
