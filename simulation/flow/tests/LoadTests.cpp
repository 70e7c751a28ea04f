/*
 * Checks loads away from the details of control points: their stop and release states, names,
 * sizes, queuing, path position, diagnostics and disposal, and then the generator that creates
 * them over simulated time. The generator draws an interval, waits that long, creates a load,
 * offers it to the model and to its feed point, and repeats until its maximum or a negative draw.
 * Scripted distributions replace random ones, so creation times can be compared exactly. Tests
 * that need time to pass call RunUntil after Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/BaseLoadGenerator.hpp"
#include "simulation/flow/ControlEntity.hpp"
#include "simulation/flow/EuroPallet.hpp"
#include "simulation/flow/ILoadFactory.hpp"
#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/flow/tests/FlowFixture.hpp"
#include "simulation/kernel/ConstantDistribution.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::Load;
using Zyvo::Simulator::Testing::FlowFixture;

namespace {

struct LoadFixture : ::testing::Test, FlowFixture {};

// A distribution that hands out the given values in turn.
struct Scripted : Zyvo::Util::Distributions::IDistribution<double> {
    // The list must not be empty, because the index is taken modulo its size.
    explicit Scripted(std::vector<double> v) : values(std::move(v)) {}
    // There is no random source behind the script, so the stream is null and setting one changes
    // nothing.
    std::shared_ptr<Zyvo::Util::Distributions::IRNG> Stream() const override { return nullptr; }
    void SetStream(std::shared_ptr<Zyvo::Util::Distributions::IRNG>) override {}
    // Starts over when the list is used up: {2, 3} yields 2, 3, 2, 3 and so on.
    double sample() override { return values[next++ % values.size()]; }
    std::vector<double> values;
    std::size_t next = 0;
};

}  // namespace

TEST_F(LoadFixture, NewLoadsAreStoppedAndReleaseOnce) {
    auto load = std::make_shared<BaseLoad>(&context);
    EXPECT_TRUE(load->Stopped());
    int stopped = 0;
    std::vector<std::shared_ptr<ILoadControlPoint>> released;
    load->OnStopped.Add([&](ILoad&) { ++stopped; });
    load->OnReleased.Add(
        [&](ILoad&, const LoadReleasedEventArgs& args) { released.push_back(args.ControlPoint); });
    load->Stop();
    // Stopping a load that is already stopped is silent, and new loads are in that state.
    EXPECT_EQ(stopped, 0);
    load->Release();
    load->Release();
    // Only the first Release changes the state, so only it is reported. Its point is null because
    // the load was never at one.
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], nullptr);
    load->Stop();
    EXPECT_EQ(stopped, 1);
}

TEST_F(LoadFixture, NamesTextsAndFactories) {
    auto typed = BaseLoad::Create(&context, "box");
    std::string id = Zyvo::ToText(typed->SimID());
    // A load made by the static Create is named after its type and id, while the given label shows
    // up only in ToString.
    EXPECT_EQ(typed->Name(), "Zyvo.Simulator.Load.BaseLoad_" + id);
    EXPECT_EQ(typed->ToString(), "box_" + id);
    BaseLoadFactory factory;
    // The factory works the other way round: the label goes into the name, with a running number
    // from 1 instead of the id, and ToString gives the bare type.
    for (const char* expected : {"box_1", "box_2", "box_3"}) {
        auto made = factory.Create(&context, "box");
        EXPECT_EQ(made->Name(), expected);
        EXPECT_EQ(made->ToString(), "Zyvo.Simulator.Load.BaseLoad");
    }
    EuroPalletFactory pallets;
    auto pallet = pallets.Create(&context, "pal");
    EXPECT_EQ(pallet->Name(), "pal_1");
    EXPECT_NE(std::dynamic_pointer_cast<EuroPallet>(pallet), nullptr);
    // This is 1.2 in single precision widened to double. The exact comparison would fail against
    // the double literal 1.2.
    EXPECT_EQ(pallet->Length(), 1.2000000476837158);
    ControlEntity control(&context);
    EXPECT_EQ(control.Name(), "ControlEntity" + Zyvo::ToText(control.SimID()));
}

TEST_F(LoadFixture, DimensionsAndVolume) {
    auto load = std::make_shared<BaseLoad>(&context);
    load->SetLength(3);
    load->SetWidth(2);
    // The height is still 0, so the product is too. With 0.5 it becomes 3 * 2 * 0.5 = 3.
    EXPECT_EQ(load->Volume(), 0);
    load->SetHeight(0.5);
    EXPECT_EQ(load->Volume(), 3);
    // Setting a volume directly does not feed back into the dimensions.
    load->SetVolume(7);
    EXPECT_EQ(load->Length(), 3);
    // The second argument is the number of layers. It leaves the height at that of the bare
    // pallet.
    EuroPallet pallet(&context, 2);
    EXPECT_EQ(pallet.Length(), 1.2000000476837158);
    EXPECT_EQ(pallet.Width(), 0.800000011920929);
    EXPECT_EQ(pallet.Height(), 0.14399999380111694);
    EXPECT_EQ(pallet.NumberOfLayers(), 2);
    EXPECT_EQ(pallet.Volume(), 1.2000000476837158 * 0.800000011920929 * 0.14399999380111694);
}

TEST_F(LoadFixture, QueueFindsTheHeadOfTheChain) {
    auto a = std::make_shared<BaseLoad>(&context);
    auto b = std::make_shared<BaseLoad>(&context);
    auto c = std::make_shared<BaseLoad>(&context);
    b->SetCurrentPathInfo(std::make_shared<MovementPathInfo>());
    // Builds the chain c behind b behind a. The link from b to a lives in b's path info, so b
    // needs one before it can point forward.
    b->CurrentPathInfo()->FrontOfQueue = a;
    int queuing = 0;
    c->OnQueuing.Add([&](ILoad&) { ++queuing; });
    // Null is no load to queue behind, so the state stays unchanged and nothing is reported.
    c->Queue(nullptr);
    EXPECT_FALSE(c->Queuing());
    c->Queue(b);
    c->Queue(b);
    EXPECT_TRUE(c->Queuing());
    // Queuing behind b a second time raises no second event.
    EXPECT_EQ(queuing, 1);
    EXPECT_EQ(c->GetFrontQueueLoad(), a);
}

TEST_F(LoadFixture, AtEndUsesTheSinglePrecisionTolerance) {
    PathMovement::MovementPath path(&context, "p", 10);
    struct Case {
        double distance;
        bool atEnd;
    } cases[] = {{9.99991, true}, {10, true}, {9.9999, false}, {9.999900000002526, true}};
    for (const Case& c : cases) {
        MovementPathInfo info(&path, c.distance);
        EXPECT_EQ(info.AtEnd(), c.atEnd) << c.distance;
    }
    // Without a path there is no end to be at.
    EXPECT_FALSE(MovementPathInfo().AtEnd());
}

TEST_F(LoadFixture, DiagnosticsNameTheJobAndThePoint) {
    auto point = std::make_shared<Model::LoadControlPoint>(&context, "cp");
    auto load = std::make_shared<BaseLoad>(&context, "l1");
    point->Accepts(load);
    load->SetCurrentJob(std::make_shared<Engine::ActionJob>(&context, [] {}));
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // line is left open.
    EXPECT_EQ(load->Diagnostics().rfind("l1\tJob:ActionJob  ", 0), 0u) << load->Diagnostics();
    // The point appears by its type text, not by its name "cp".
    EXPECT_NE(load->Diagnostics().find("\tCP:Zyvo.Simulator.Model.LoadControlPoint"), std::string::npos);
}

TEST_F(LoadFixture, DisposingReleasesFirst) {
    auto point = std::make_shared<Model::LoadControlPoint>(&context, "cp");
    auto load = std::make_shared<BaseLoad>(&context);
    point->Accepts(load);
    std::vector<std::string> order;
    point->OnLeave.Add([&](ILoadControlPoint&, const std::shared_ptr<ILoad>&) { order.push_back("leave"); });
    load->OnDisposing.Add([&](Model::SimEntity&) { order.push_back("disposing"); });
    load->Dispose();
    // The second call must add nothing to order.
    load->Dispose();
    // The point lets go while the load is not yet reported as disposing, so leave handlers still
    // run ahead of the disposing ones.
    EXPECT_EQ(order, (std::vector<std::string>{"leave", "disposing"}));
    EXPECT_TRUE(load->Disposing());
    EXPECT_EQ(point->CurrentLoad(), nullptr);
}

TEST_F(LoadFixture, GeneratorMakesExactlyTheMaximum) {
    Zyvo::Simulator::Testing::ScopedCapture capture;
    Model::SimModel model(&context);
    model.SetName("m");
    BaseLoadGenerator generator(&context);
    // The first load also waits for a draw: times are 2, 2 + 3 = 5 and 5 + 2 = 7 as the script
    // starts over.
    generator.SetInterArrivalTime(std::make_shared<Scripted>(std::vector<double>{2, 3}));
    generator.SetLengthDistribution(std::make_shared<Scripted>(std::vector<double>{1.5}));
    generator.SetMaximumNumberOfLoads(3);
    std::vector<double> created;
    int stopped = 0;
    std::shared_ptr<BaseLoad> last;
    generator.OnLoadCreated.Add([&](ILoadGenerator<BaseLoad>&, const std::shared_ptr<BaseLoad>& load) {
        created.push_back(Now());
        last = load;
    });
    generator.OnGenerationStopped.Add([&](ILoadGenerator<BaseLoad>&) { ++stopped; });
    generator.Start();
    RunUntil(100);
    EXPECT_EQ(created, (std::vector<double>{2, 5, 7}));
    EXPECT_EQ(stopped, 1);
    // The generator was never handed the model. The two meet through the context they share.
    EXPECT_EQ(model.NumberOfLoads(), 3);
    EXPECT_EQ(last->Length(), 1.5);
    // No width distribution was set, so the width keeps its default.
    EXPECT_EQ(last->Width(), 0);
    EXPECT_EQ(last->ToString(), "box_" + Zyvo::ToText(last->SimID()));
    EXPECT_TRUE(capture->Contains("Log", "Add created load " + last->Name() + " to  model m"));
    generator.Start();  // the count stands: stops again at once
    EXPECT_EQ(stopped, 2);
}

TEST_F(LoadFixture, GeneratorFeedsItsPointAndStopsOnANegativeDraw) {
    Zyvo::Simulator::Testing::ScopedCapture capture;
    BaseLoadGenerator generator(&context, "crate");
    auto feed = std::make_shared<Model::LoadControlPoint>(&context, "feed");
    generator.SetFeedControlPoint(feed);
    // The first draw gives a load at 1. The second is negative, which ends the generation instead
    // of scheduling anything.
    generator.SetInterArrivalTime(std::make_shared<Scripted>(std::vector<double>{1, -1}));
    int stopped = 0;
    generator.OnGenerationStopped.Add([&](ILoadGenerator<BaseLoad>&) { ++stopped; });
    generator.Start();
    RunUntil(10);
    EXPECT_EQ(generator.GeneratedCount(), 1);
    EXPECT_EQ(stopped, 1);
    ASSERT_NE(feed->CurrentLoad(), nullptr);
    // This context has no model, which is logged but does not keep the load from reaching the feed
    // point.
    EXPECT_TRUE(capture->ContainsPrefix("Log", "Could not add created load "));
}

TEST_F(LoadFixture, FactoryOfAnotherKindIsAnInvalidCast) {
    struct Other : ILoadFactory {
        std::shared_ptr<ILoad> Create(Engine::SimContext*, const std::string&) override { return nullptr; }
    };
    BaseLoadGenerator generator(&context);
    // Any ILoadFactory can be assigned, so the mismatch surfaces only when Generate uses it.
    generator.LoadCreator = std::make_shared<Other>();
    EXPECT_THROW(generator.Generate(), std::bad_cast);
}
