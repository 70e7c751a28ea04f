/*
 * Tests states that compare a number with a value and tolerance, and the managers that switch such
 * states on and off. A test builds its states with Make, hands them to a manager and feeds numbers
 * through SetCurrentval, which looks for the matching state when the number changes. Results are
 * read from the states, from counting notifiers, from recorded change events and from captured
 * standard output. Some tests pass the same state objects to a second manager, so activity left by
 * the first carries over.
 */
#include <gtest/gtest.h>

#include "simulation/connectivity/states/ListStateMgrs.hpp"
#include "simulation/flow/ICalculator.hpp"
#include "simulation/flow/IntCalculator.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Util::States;
using Zyvo::Util::Calc::DoubleCalculator;
using Zyvo::Util::Calc::FloatCalculator;
using Zyvo::Util::Calc::IntCalculator;

namespace {
// S is a template taking the number type and its calculator, so one helper builds the Up, Down,
// Mid and Distance states. The state comes back in a shared_ptr because managers and tests hold it
// together.
template <template <class, class> class S, class T, class C>
std::shared_ptr<S<T, C>> Make(const char* name, T value, T tolerance) {
    auto state = std::make_shared<S<T, C>>(name);
    state->SetValue(value);
    state->SetTolerance(tolerance);
    return state;
}

// Counts calls rather than storing the last one, so a repeated notification shows up as a number
// that is too high.
struct CountingNotifier : IBinaryStateNotifier {
    int on = 0;
    int off = 0;
    void OnActivate() override { ++on; }
    void OnDeActivate() override { ++off; }
};

// (new, old) names of each ActiveStateChanged.
struct Changes {
    std::vector<std::string> seen;
    // The handler captures this, so the Changes object must stay alive and in place for as long as
    // the manager can raise the event.
    void Watch(IMutuallyExclusiveStateMgr& mgr) {
        mgr.ActiveStateChanged.Add([this](const StatePtr& now, const StatePtr& old) {
            // The old state may be null and is then written as "none". The new state is
            // dereferenced unchecked, which relies on the event being raised only with a state
            // that became active.
            seen.push_back(now->Name() + "<-" + (old ? old->Name() : "none"));
        });
    }
};
}  // namespace

TEST(ToleranceStateTest, BoundsIncludedAndTheDebugLine) {
    auto mid = Make<MidState, float, FloatCalculator>("mid", 5.0f, 1.0f);
    // Value 5 with tolerance 1 gives the range 4 to 6, both ends included.
    for (float v : {4.0f, 5.0f, 6.0f}) EXPECT_TRUE(mid->EqualsWithinTolerance(v)) << v;
    for (float v : {3.9f, 6.1f}) EXPECT_FALSE(mid->EqualsWithinTolerance(v)) << v;
    auto up = Make<UpState, int, IntCalculator>("up", 10, 2);
    auto down = Make<DownState, double, DoubleCalculator>("down", 5.0, 0.5);
    // An up state passes from value minus tolerance: 10 - 2 = 8 passes and 7 doesn't. A down state
    // passes up to value plus tolerance: 5.0 + 0.5 = 5.5 passes and 5.6 doesn't.
    EXPECT_TRUE(up->EqualsWithinTolerance(8));
    EXPECT_FALSE(up->EqualsWithinTolerance(7));
    EXPECT_TRUE(down->EqualsWithinTolerance(5.5));
    EXPECT_FALSE(down->EqualsWithinTolerance(5.6));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the commas between the template arguments.
    EXPECT_TRUE((Make<DistanceState, int, IntCalculator>("d", 0, 3)->EqualsWithinTolerance(-3)));
    // Comparing is only a question: up has passed a comparison by now and is still inactive.
    EXPECT_FALSE(up->IsActive());

    up->SetDebug(true);
    down->SetDebug(true);
    testing::internal::CaptureStdout();
    up->EqualsWithinTolerance(9);
    // A failed comparison prints nothing, so 1 leaves no line in the expected text. The 4.25 below
    // does print although it lies under the printed lower bound 4.5, as a down state has no lower
    // limit.
    up->EqualsWithinTolerance(1);
    down->EqualsWithinTolerance(4.25);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "True Comparing 8 and 12 with 9\nTrue Comparing 4.5 and 5.5 with 4.25\n");
}

TEST(BinaryStateTest, NotifierHearsTheFirstOffAndThenRealSwitches) {
    auto notifier = std::make_shared<CountingNotifier>();
    BinaryState state("s", notifier);
    // The first DeActivate is reported even though the state was never active; the second changes
    // nothing and stays silent. After that only real switches count, so the later off brings the
    // total to 2.
    state.DeActivate();
    state.DeActivate();
    EXPECT_EQ(notifier->off, 1);
    state.Activate();
    state.Activate();
    EXPECT_EQ(notifier->on, 1);
    state.DeActivate();
    EXPECT_EQ(notifier->off, 2);

    Zyvo::Simulator::Testing::ScopedCapture log;
    BinaryState logged("Valve");
    // The notifier takes the state it reports on, so the state must exist first and receives its
    // notifier afterwards through SetNotifier.
    auto logger = std::make_shared<LogBinaryStateNotifier>(logged, true);
    logged.SetNotifier(logger);
    logged.Activate();
    logged.DeActivate();
    EXPECT_TRUE(log->Contains("Log", "Activated Valve"));
    EXPECT_TRUE(log->Contains("Log", "DeActivated Valve"));
    EXPECT_FALSE(logger->CurrentValue());
    EXPECT_EQ(logger->Name, "Valve");
}

TEST(StateMgrTest, TwoStatesUpAndDown) {
    auto up = Make<UpState, int, IntCalculator>("State1", 10, 2);
    auto down = Make<DownState, int, IntCalculator>("State2", 5, 0);
    auto notifier = std::make_shared<CountingNotifier>();
    down->SetNotifier(notifier);
    TwoStateMgr<int> mgr(up, down);
    Changes changes;
    changes.Watch(mgr);

    // The 0 would satisfy State2, whose limit is 5, but it equals the manager's starting value, so
    // no state is touched and the notifier stays at zero.
    mgr.SetCurrentval(0);  // the current value: no detection
    EXPECT_EQ(notifier->off, 0);
    mgr.SetCurrentval(8);
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"State1<-none"}));
    // State2 was never active, yet activating State1 switches it off explicitly, and that first
    // off reaches its notifier.
    EXPECT_EQ(notifier->off, 1);
    EXPECT_TRUE(mgr.IsStateActive(up));
    // 7 lies in the gap between State2's upper limit 5 and State1's lower limit 8. The active
    // state becomes null without an event, which is why the next change reads "State2<-none"
    // rather than naming State1.
    mgr.SetCurrentval(7);
    EXPECT_EQ(mgr.ActiveState(), nullptr);
    EXPECT_FALSE(up->IsActive());
    EXPECT_EQ(changes.seen.size(), 1u);
    mgr.SetCurrentval(4);
    EXPECT_EQ(changes.seen.back(), "State2<-none");
    EXPECT_TRUE(down->IsActive());

    mgr.DeactivateState(down);
    EXPECT_EQ(mgr.ActiveState(), nullptr);
    EXPECT_EQ(changes.seen.size(), 2u);

    auto stranger = Make<UpState, int, IntCalculator>("x", 0, 0);
    struct Case {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { mgr.IsStateActive(stranger); }, "Unmanaged state provided to IsStateActive of TwoStateMgr "},
        {[&] { mgr.ActivateState(stranger); }, "Unmanaged state provided to ActivateState of TwoStateMgr "},
        {[&] { mgr.DeactivateState(stranger); },
         "Unmanaged state provided to DeactivateState of TwoStateMgr "},
    };
    // Each call must throw; reaching ADD_FAILURE means a state the manager doesn't hold was
    // accepted. The expected texts end in a space, which is part of the comparison.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.text;
        } catch (const Zyvo::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // The former stranger is now the third managed state, so activating it is allowed here, while
    // a newly made state is still refused.
    ThreeStateMgr<int> three(up, down, stranger);
    EXPECT_THROW(three.ActivateState(Make<UpState, int, IntCalculator>("y", 0, 0)), Zyvo::ArgumentException);
    three.ActivateState(stranger);
    EXPECT_TRUE(three.State3()->IsActive());
    EXPECT_FALSE(three.State1()->IsActive());
}

TEST(StateMgrTest, FourStatesTraceAndTheDoubleMiddle) {
    auto low = Make<DownState, int, IntCalculator>("Low", 0, 0);
    // MidLow covers 1 to 7 and MidHigh covers 3 to 9, so values from 3 to 7 match both.
    auto midLow = Make<MidState, int, IntCalculator>("MidLow", 4, 3);
    auto midHigh = Make<MidState, int, IntCalculator>("MidHigh", 6, 3);
    auto high = Make<UpState, int, IntCalculator>("High", 10, 0);
    FourStateMgr<int> four(low, midLow, midHigh, high);
    testing::internal::CaptureStdout();
    // 5 matches both middle states, and this manager picks MidLow alone. Later, 0 differs from
    // -20, so detection runs and traces Low again although Low is already active.
    four.SetCurrentval(5);
    four.SetCurrentval(-20);
    four.SetCurrentval(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DetectStateActivation for 5\nDetectStateActivation will activate MidLow\n"
              "DetectStateActivation for -20\nDetectStateActivation will activate Low\n"
              "DetectStateActivation for 0\nDetectStateActivation will activate Low\n");
    EXPECT_THROW(four.IsStateActive(nullptr), Zyvo::ArgumentException);

    FourStateDoubleMidMgr<int> dual(low, midLow, midHigh, high);
    Changes changes;
    changes.Watch(dual);
    testing::internal::CaptureStdout();
    // Here both middle states become active for 5. They are activated in turn, giving two events,
    // and the later one, MidHigh, remains as ActiveState.
    dual.SetCurrentval(5);
    EXPECT_TRUE(midLow->IsActive());
    EXPECT_TRUE(midHigh->IsActive());
    EXPECT_EQ(dual.ActiveState(), StatePtr(midHigh));
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"MidLow<-none", "MidHigh<-MidLow"}));
    dual.SetCurrentval(20);
    EXPECT_FALSE(midLow->IsActive());
    EXPECT_TRUE(high->IsActive());
    dual.SetCurrentval(-5);
    // 8 is above MidLow's upper limit 7 but within MidHigh's 9, so only MidHigh matches.
    dual.SetCurrentval(8);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DetectStateActivation for 5\nDetectStateActivation for 20\nDetectStateActivation for -5\n"
              "DetectStateActivation for 8\n");
    EXPECT_TRUE(midHigh->IsActive());
    try {
        dual.ActivateState(nullptr);
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unmanaged state provided to ActivateState of FourStateMgr ");
    }
}

TEST(StateMgrTest, MultipleStatesHoldTheActiveOne) {
    // A covers -5 to 5 and B covers -1 to 9. Both match 3 and 4, and A, added first, is active
    // without a second event for 4. At 6 only B matches, so the event goes directly from A to B.
    auto a = Make<MidState, int, IntCalculator>("A", 0, 5);
    auto b = Make<MidState, int, IntCalculator>("B", 4, 5);
    MultipleStateMgr<int> mgr;
    mgr.AddState(a);
    mgr.AddState(b);
    Changes changes;
    changes.Watch(mgr);
    mgr.SetCurrentval(3);
    mgr.SetCurrentval(4);
    EXPECT_TRUE(mgr.IsStateActive(a));
    mgr.SetCurrentval(6);
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"A<-none", "B<-A"}));
    EXPECT_FALSE(a->IsActive());
    mgr.SetCurrentval(100);
    EXPECT_EQ(mgr.ActiveState(), nullptr);
    EXPECT_FALSE(b->IsActive());

    EXPECT_EQ(mgr.Count(), 2);
    // An index outside the list gives null instead of an exception; valid indexes follow the order
    // of adding.
    EXPECT_EQ(mgr.Get(-1), nullptr);
    EXPECT_EQ(mgr.Get(2), nullptr);
    EXPECT_EQ(mgr.Get(1), b);
    try {
        mgr.DeactivateState(Make<MidState, int, IntCalculator>("C", 0, 0));
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unmanaged state provided to deActivateState of MultipleStateMgr ");
    }
    mgr.RemoveState(a);
    EXPECT_EQ(mgr.Count(), 1);
    mgr.Dispose();
    EXPECT_EQ(mgr.Count(), 0);
}

TEST(StateMgrTest, CombinedOrReportsEachChangeBothWays) {
    auto first = Make<UpState, double, DoubleCalculator>("first", 10, 0);
    auto second = Make<DownState, double, DoubleCalculator>("second", 0, 0);
    CombinedOrStateMgr<double> mgr;
    mgr.AddState(first);
    mgr.AddState(second);
    std::vector<bool> changes;
    mgr.CombinedStateChanged.Add([&](ICombinedStateMgr&, bool active) { changes.push_back(active); });
    mgr.SetCurrentval(11);
    mgr.SetCurrentval(12);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // The walk stops at the first passing state; the others are not switched.
    EXPECT_FALSE(second->IsActive());
    // The active state moves from first to second, but the combined result stays true, so no event
    // is raised. At 5 neither passes, since first needs 10 and second at most 0, and the event
    // reports false.
    mgr.SetCurrentval(-1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(changes.size(), 1u);
    mgr.SetCurrentval(5);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mgr.IsCombinedStateActive());
    EXPECT_EQ(mgr.Get(0), first);
}
