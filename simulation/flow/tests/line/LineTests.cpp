// Whole lines as a model builds them: a generator feeding motor-driven paths joined by connectors, a divert
// into two branches, a merge, a station and a sink, run for simulated hours with the line's invariants
// checked every simulated second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/BaseLoadGenerator.hpp"
#include "simulation/flow/BasePathConnector.hpp"
#include "simulation/flow/ILoadFactory.hpp"
#include "simulation/flow/Motor.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/BernoulliDistribution.hpp"
#include "simulation/kernel/ExponentialDistribution.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/UniformDistribution.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::PathMovement;
using Zyvo::Util::Distributions::LRNG;
using LoadPtr = std::shared_ptr<Load::ILoad>;

namespace {

// What the line carries over its hours: all that arrives, or as much as its slowest part allows.
enum Carries { Arrivals, Bound, Less };

struct Layout {
    const char* name;
    bool accumulating;
    int feeders;             // paths before the divert
    double length;           // of every path
    double speed;            // of the feeder, merge and sink motors
    double branchSpeeds[2];  // of the two branch motors
    double minLength, maxLength;
    double spacing;
    double meanGap;  // mean time between arrivals
    double process;  // time a load spends at the station; 0 for a line without one
    double points;   // distance between plain control points along every path; 0 for none
    double hours;
    Carries carries;
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

// What a run of a line gives.
struct Outcome {
    int generated = 0;
    int sunk = 0;
    std::uint64_t trace = 0;
    double seconds = 0;
};

// One line: the generator feeds the first feeder's entrance, the last feeder's end diverts each load at
// random to one of two branches, both branches join the merge path, whose station (a stopping point near its
// end) holds each load for the process time, and the sink path disposes of the loads at its end.
class Line {
public:
    Line(Testing::FlowFixture& fixture, const Layout& layout, std::int64_t seed)
        : f(fixture), layout(layout) {
        Engine::SimContext* context = &f.context;
        for (int i = 0; i < layout.feeders; ++i) {
            feeders.push_back(Segment(std::string("feeder") + Zyvo::ToText(i), layout.speed));
        }
        branches[0] = Segment("branchA", layout.branchSpeeds[0]);
        branches[1] = Segment("branchB", layout.branchSpeeds[1]);
        merge = Segment("merge", layout.speed);
        sink = Segment("sink", layout.speed);
        for (std::size_t i = 1; i < feeders.size(); ++i) Join(feeders[i - 1], feeders[i]);
        divert[0] = Connector("divertA", feeders.back(), branches[0]);
        divert[1] = Connector("divertB", feeders.back(), branches[1]);
        feeders.back()->SetOut(divert[0]);
        auto choice = std::make_shared<Zyvo::Util::Distributions::BernoulliDistribution>(
            0.5, std::make_shared<LRNG>("divert", seed + 2));
        feeders.back()->OutPoint()->OnEnter.Add([this, choice](Load::ILoadControlPoint&, const LoadPtr&) {
            feeders.back()->SetOut(divert[choice->sample() > 0.5 ? 1 : 0]);
        });
        Join(branches[0], merge);
        Join(branches[1], merge);
        Join(merge, sink);
        if (layout.process > 0) {
            station = PathControlPoint::Create(context, merge.get(), layout.length - 1);
            station->SetName("station");
            station->SetStopLoad(true);
            station->OnEnter.Add([this](Load::ILoadControlPoint&, const LoadPtr& load) {
                f.At(f.Now() + this->layout.process, [this, load] {
                    if (station->CurrentLoad() == load) station->ReleaseLoad();
                });
            });
        }
        sink->OnLeave.Add([this](MovementPath&, const LoadPtr&) { ++sunk; });
        generator = std::make_shared<Load::BaseLoadGenerator>(context);
        generator->SetInterArrivalTime(std::make_shared<Zyvo::Util::Distributions::ExponentialDistribution>(
            layout.meanGap, std::make_shared<LRNG>("arrivals", seed)));
        generator->SetLengthDistribution(std::make_shared<Zyvo::Util::Distributions::UniformDistribution>(
            layout.minLength, layout.maxLength, std::make_shared<LRNG>("lengths", seed + 1)));
        generator->SetFeedControlPoint(feeders.front()->InPoint());
        // Names from a running number ("box_1", ...), the same in every run.
        generator->LoadCreator = std::make_shared<Load::BaseLoadFactory>();
        generator->OnLoadCreated.Add(
            [this](Load::ILoadGenerator<Load::BaseLoad>&, const std::shared_ptr<Load::BaseLoad>& load) {
                made.push_back(load);
            });
        for (auto& motor : motors) motor->Start();
        generator->Start();
    }

    // Runs the line for its hours, checking it every simulated second.
    Outcome Run() {
        Check();
        f.RunUntil(layout.hours * 3600);
        Check();
        return {static_cast<int>(made.size()), sunk, trace, layout.hours * 3600};
    }

    std::vector<std::shared_ptr<MovementPath>> Paths() const {
        std::vector<std::shared_ptr<MovementPath>> all = feeders;
        all.insert(all.end(), {branches[0], branches[1], merge, sink});
        return all;
    }

    // Loads per second that the slowest part of the line can carry: a path admits a load once the last one
    // has moved its length, half the new one's and the spacing past the entrance; the branches share the
    // flow; the station takes the process time and the run of the next load, closed up behind, onto it.
    double Bound() const {
        double headway = layout.spacing + 1.5 * layout.minLength - MovementPath::_distancetolerance;
        double bound = layout.speed / headway;
        bound = std::min(bound, (layout.branchSpeeds[0] + layout.branchSpeeds[1]) / headway);
        if (layout.process > 0) {
            bound = std::min(bound, 1 / (layout.process + layout.minLength / layout.speed));
        }
        return bound;
    }

    int sunk = 0;
    std::uint64_t trace = 14695981039346656037ull;
    std::vector<std::shared_ptr<Load::BaseLoad>> made;
    std::vector<std::string> problems;

private:
    std::shared_ptr<MovementPath> Segment(const std::string& name, double speed) {
        auto path = std::make_shared<MovementPath>(&f.context, name, layout.length);
        path->SetAccumulating(layout.accumulating);
        path->SetSpacing(layout.spacing);
        if (layout.points > 0) {
            for (double d = layout.points; d < layout.length - 1.5; d += layout.points) {
                points.push_back(PathControlPoint::Create(&f.context, path.get(), d));
            }
        }
        auto motor = std::make_shared<MotorController::Motor>(name + "Motor", &f.context);
        motor->SetSpeed(speed);
        MovementPath* raw = path.get();
        motor->OnStarted.Add([raw](MotorController::IMotor& m) { raw->SetSpeed(m.CurrentSpeed()); });
        motors.push_back(motor);
        std::uint64_t index = paths++;
        path->OnEnter.Add([this, index](MovementPath&, const LoadPtr& load) { Trace(index * 2, load); });
        path->OnLeave.Add([this, index](MovementPath&, const LoadPtr& load) { Trace(index * 2 + 1, load); });
        return path;
    }

    std::shared_ptr<BasePathConnector> Connector(const std::string& name,
                                                 const std::shared_ptr<MovementPath>& from,
                                                 const std::shared_ptr<MovementPath>& to) {
        auto connector = std::make_shared<BasePathConnector>(&f.context, name, from, to);
        connectors.push_back(connector);
        return connector;
    }

    void Join(const std::shared_ptr<MovementPath>& from, const std::shared_ptr<MovementPath>& to) {
        from->SetOut(Connector(from->Name() + "-" + to->Name(), from, to));
    }

    void Mix(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            trace ^= (value >> (8 * i)) & 0xff;
            trace *= 1099511628211ull;
        }
    }

    void Trace(std::uint64_t what, const LoadPtr& load) {
        double now = f.Now();
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof now);
        std::memcpy(&bits, &now, sizeof bits);
        Mix(bits);
        Mix(what);
        Mix(std::hash<std::string>{}(load->Name()));
    }

    void Problem(const std::string& what) {
        if (problems.size() < 20) problems.push_back(what + " at " + Zyvo::ToText(f.Now()));
    }

    // Every load made is sunk, on exactly one path, or waiting at one entrance; loads on a path keep their
    // order without overlapping and stay within it.
    void Check() {
        std::unordered_set<const Load::ILoad*> listed;
        int waiting = 0;
        for (const auto& path : Paths()) {
            waiting += path->NumberOfWaitingOnAcceptance() + path->InPoint()->NumberOfWaitingOnAcceptance();
            std::vector<LoadPtr> loads = path->Loads();
            for (std::size_t i = 0; i < loads.size(); ++i) {
                const LoadPtr& load = loads[i];
                if (!listed.insert(load.get()).second) {
                    Problem(load->Name() + " listed twice, again on " + path->Name());
                }
                if (load->Disposed()) Problem(load->Name() + " disposed but on " + path->Name());
                auto info = load->CurrentPathInfo();
                if (!info || info->MovementPath() != path.get()) {
                    Problem(load->Name() + " on " + path->Name() + " refers elsewhere");
                }
                double d = info ? info->DistanceOnPath() : 0;
                if (d < -0.01 || d > path->Length() + 0.01) {
                    Problem(load->Name() + " at " + Zyvo::ToText(d) + " on " + path->Name());
                }
                if (i > 0 && info && loads[i - 1]->CurrentPathInfo()) {
                    const LoadPtr& front = loads[i - 1];
                    double gap = front->CurrentPathInfo()->DistanceOnPath() - d -
                                 (front->Length() + load->Length()) / 2;
                    if (gap < -0.01) {
                        Problem(load->Name() + " overlaps " + front->Name() + " on " + path->Name());
                    }
                }
            }
        }
        for (const auto& connector : connectors) waiting += connector->NumberOfWaitingOnAcceptance();
        int disposed = 0;
        for (const auto& load : made) disposed += load->Disposed() ? 1 : 0;
        if (disposed != sunk) Problem(Zyvo::ToText(disposed) + " disposed, " + Zyvo::ToText(sunk) + " sunk");
        int inSystem = static_cast<int>(listed.size()) + waiting;
        if (static_cast<int>(made.size()) != sunk + inSystem) {
            Problem(Zyvo::ToText(static_cast<double>(made.size())) + " made, " + Zyvo::ToText(sunk) +
                    " sunk, " + Zyvo::ToText(inSystem) + " in the line");
        }
        if (f.Now() + 1 < layout.hours * 3600) f.At(f.Now() + 1, [this] { Check(); });
    }

    Testing::FlowFixture& f;
    Layout layout;
    std::uint64_t paths = 0;
    std::vector<std::shared_ptr<MovementPath>> feeders;
    std::shared_ptr<MovementPath> branches[2];
    std::shared_ptr<MovementPath> merge;
    std::shared_ptr<MovementPath> sink;
    std::shared_ptr<BasePathConnector> divert[2];
    std::vector<std::shared_ptr<BasePathConnector>> connectors;
    std::vector<std::shared_ptr<PathControlPoint>> points;
    std::shared_ptr<PathControlPoint> station;
    std::vector<std::shared_ptr<MotorController::Motor>> motors;
    std::shared_ptr<Load::BaseLoadGenerator> generator;
};

Outcome RunLine(const Layout& layout, std::int64_t seed, std::vector<std::string>* problems = nullptr,
                double* bound = nullptr) {
    Testing::FlowFixture f;
    Line line(f, layout, seed);
    Outcome outcome = line.Run();
    if (problems) *problems = line.problems;
    if (bound) *bound = line.Bound();
    return outcome;
}

struct LineTest : ::testing::TestWithParam<Layout> {};

}  // namespace

TEST_P(LineTest, ConservesLoadsWithinTheBoundAndRepeatsItsTrace) {
    const Layout& layout = GetParam();
    std::vector<std::string> problems;
    double bound = 0;
    Outcome first = RunLine(layout, 4711, &problems, &bound);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    double throughput = first.sunk / first.seconds;
    double arrivals = first.generated / first.seconds;
    std::printf("%s: %d made, %d sunk, %.4f/s (arrivals %.4f/s, bound %.4f/s)\n", layout.name,
                first.generated, first.sunk, throughput, arrivals, bound);
    EXPECT_LE(first.sunk, bound * first.seconds + 1);
    switch (layout.carries) {
        case Arrivals:
            EXPECT_GE(throughput, 0.97 * arrivals);
            break;
        case Bound:
            EXPECT_GE(throughput, 0.97 * bound);
            break;
        case Less:
            EXPECT_GT(first.sunk, 0);
            break;
    }
    Outcome again = RunLine(layout, 4711);
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.sunk, first.sunk);
    Outcome other = RunLine(layout, 4712);
    EXPECT_NE(other.trace, first.trace);
}

namespace {

// A station on a non-accumulating merge stops the merge and everything on it: saturated, that line carries
// less than its station could, where an accumulating one keeps the station busy.
// clang-format off
const Layout layouts[] = {
    // name                    accum  feed len speed branches  lengths   space gap  proc pts  hours carries
    {"Plain",                  false, 3,   10, 1,    {1, 0.8}, 1,   1,   0,    5,   0,   0,   1,    Arrivals},
    {"PlainWithPoints",        false, 3,   10, 1,    {1, 0.8}, 1,   1,   0,    5,   0,   2.5, 1,    Arrivals},
    {"DenseAccumulating",      true,  4,   8,  2,    {1, 1.5}, 0.5, 1.5, 0.1,  1.2, 0,   2,   1,    Arrivals},
    {"StationAccumulating",    true,  3,   10, 1,    {1, 0.8}, 0.8, 1.2, 0.2,  5,   3,   2.5, 2,    Arrivals},
    {"StationNonAccumulating", false, 3,   10, 1,    {1, 0.8}, 0.8, 1.2, 0.2,  5,   3,   2.5, 2,    Arrivals},
    {"SaturatedAccumulating",  true,  2,   12, 1.5,  {1, 1.2}, 1,   1,   0,    2,   4,   3,   2,    Bound},
    {"SaturatedNonAccumulating", false, 2,  12, 1.5,  {1, 1.2}, 1,   1,   0,    2,   4,   3,   2,    Less},
};
// clang-format on

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) { return info.param.name; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, LineTest, ::testing::ValuesIn(layouts), LayoutName);
