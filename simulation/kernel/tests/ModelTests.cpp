/*
 * Tests the simulation model by itself and bound to a context. Alone, it is checked as a registry
 * of entities and as a holder of plain settings. Bound, it must pass on the job events of its
 * context's engine, follow a change of context, and, in the interactable variant, turn time
 * changes into steps and relay telegrams. The Bound fixture supplies the context, makes named jobs
 * and collects what a model reports; its listener is attached to a model, not to an engine, so one
 * list can receive events from several contexts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/ILoad.hpp"
#include "simulation/kernel/ILoadControlPoint.hpp"
#include "simulation/kernel/InteractableSimModel.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/SimRunControl.hpp"
#include "simulation/kernel/SimWorldObject.hpp"
#include "simulation/kernel/SimulationParameters.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

using namespace Zyvo::Simulator;
using Engine::ActionJob;
using Engine::IJob;
using Engine::SimContext;
using Model::SimModel;

namespace {

// AddEntity is given no kind, so the interface mixed in here is what sets this entity apart from a
// plain SimEntity in the counts and lookups.
struct ControlPoint : Model::SimEntity, Model::ILoadControlPoint {
    using SimEntity::SimEntity;
};
struct Load : Model::SimEntity, Model::ILoad {
    using SimEntity::SimEntity;
};

// A context whose engine runs every queued job within one Run (no render updates), and what the model said.
struct Bound {
    std::shared_ptr<Testing::ManualClock> clock = std::make_shared<Testing::ManualClock>();
    // Declared after the clock it is given, and a model under test is declared after the whole
    // fixture, so the model is destroyed before the context it points to.
    SimContext context{SimContext::SimTimeMaster::STAGE3D, clock};
    std::vector<std::string> events;

    // Records the test's own jobs (they have names), not the engine's run-time checks.
    void Listen(Model::ISimModel& model) {
        model.OnJobStarted.Add([this](Model::ISimModel&, const std::shared_ptr<IJob>& job) {
            // The filter goes by the start of the text, so a job left unnamed, or given a name
            // that starts with ActionJob, would be dropped from the list.
            if (!job->ToString().starts_with("ActionJob")) events.push_back("started " + job->ToString());
        });
        model.OnJobFinished.Add([this](Model::ISimModel&, const std::shared_ptr<IJob>& job) {
            if (!job->ToString().starts_with("ActionJob")) events.push_back("finished " + job->ToString());
        });
    }
    // Runs the engine from time 0 until its queue is empty.
    void RunFromStart() {
        context.Engine()->Reset();
        context.Run();
    }
    std::shared_ptr<ActionJob> Job(const std::string& name) {
        // The action is empty because these tests look only at the events around a job, not at its
        // work.
        auto job = std::make_shared<ActionJob>(&context, [] {});
        job->SetName(name);
        return job;
    }
};

}  // namespace

TEST(SimModel, RegistersEntitiesWithTheirKinds) {
    SimModel model;
    std::vector<std::string> changes;
    model.OnEntityAdded.Add([&](Model::ISimModel&, const auto& e) { changes.push_back("+" + e->Name()); });
    model.OnEntityRemoved.Add([&](Model::ISimModel&, const auto& e) { changes.push_back("-" + e->Name()); });

    auto point = std::make_shared<ControlPoint>(nullptr, "point");
    auto load = std::make_shared<Load>(nullptr, "load");
    // Two entities may share a name, since they are told apart by their SimID. The lookup by name
    // below has to return twin1, the one added first.
    auto twin1 = std::make_shared<Model::SimEntity>(nullptr, "twin");
    auto twin2 = std::make_shared<Model::SimEntity>(nullptr, "twin");
    model.AddEntity(point);
    model.AddEntity(load);
    model.AddEntity(twin1);
    model.AddEntity(twin2);
    EXPECT_EQ(model.NumberOfEntities(), 4);
    EXPECT_EQ(model.NumberOfControlPoints(), 1);
    EXPECT_EQ(model.NumberOfLoads(), 1);
    EXPECT_EQ(model.GetControlPoint(point->SimID()), point);
    EXPECT_EQ(model.GetLoad(load->SimID()), load);
    EXPECT_EQ(model.GetEntityByName("twin"), twin1);
    EXPECT_EQ(model.GetEntityByName("nobody"), nullptr);

    // A refused duplicate must leave no trace: both counts stay as they were, and the change list
    // at the end holds a single +point.
    EXPECT_THROW(model.AddEntity(point), Zyvo::ArgumentException);
    EXPECT_EQ(model.NumberOfEntities(), 4);
    EXPECT_EQ(model.NumberOfControlPoints(), 1);

    // Removal works by entity and by SimID. Either way the entity must leave the general list as
    // well as the list of its kind, so 4 entities become 2 and both kind counts drop to 0.
    model.RemoveEntity(point);
    model.RemoveEntity(load->SimID());
    model.RemoveEntity(987654321);  // not registered: nothing happens
    EXPECT_EQ(model.NumberOfEntities(), 2);
    EXPECT_EQ(model.NumberOfControlPoints(), 0);
    EXPECT_EQ(model.NumberOfLoads(), 0);
    EXPECT_EQ(model.GetControlPoint(point->SimID()), nullptr);
    EXPECT_EQ(model.GetEntity(point->SimID()), nullptr);
    // Six entries for four additions and two removals: neither the refused addition nor the
    // removal of an unregistered SimID raised an event.
    EXPECT_EQ(changes, (std::vector<std::string>{"+point", "+load", "+twin", "+twin", "-point", "-load"}));
    EXPECT_EQ(model.AllEntities().Count(), 2u);
}

TEST(SimModel, PlainPropertiesAndReset) {
    SimModel model;
    EXPECT_EQ(model.ToString(), "SimModel_");
    model.SetName("Line");
    EXPECT_EQ(model.ToString(), "SimModel_Line");
    auto parameters = std::make_shared<Util::SimulationParameters>();
    model.SetSimulationParameters(parameters);
    EXPECT_EQ(model.SimulationParameters(), parameters);
    EXPECT_FALSE(model.UseTimeValues());
    model.SetUseTimeValues(true);  // ignored without an initializer
    EXPECT_FALSE(model.UseTimeValues());
    // A counter rather than a flag, so that a handler called twice for one Reset would show.
    int resets = 0;
    model.OnReset.Add([&](Model::ISimModel& sender) {
        EXPECT_EQ(&sender, &model);
        ++resets;
    });
    model.Reset();
    EXPECT_EQ(resets, 1);
    model.Run();  // no context: nothing
    EXPECT_EQ(Model::ReportDefinition{}.Duration, 86400);
    Model::SimRunControl control(nullptr, 3, 4);
    EXPECT_TRUE(control.ReportDefinitions.empty());
    EXPECT_EQ(control.Duration, 0);
}

TEST(SimModel, HearsTheJobsOfItsContextsEngine) {
    Bound b;
    // Building the model on a context also makes it that context's model, unlike SetContext in the
    // next test.
    SimModel model(&b.context);
    EXPECT_EQ(b.context.Model(), &model);
    b.Listen(model);
    b.context.Engine()->ScheduleJobAfter(b.Job("one"), 1);
    b.context.Engine()->ScheduleJobAfter(b.Job("two"), 2);
    // Started through the model, which must hand the call on to its context for the two jobs to
    // run.
    model.Run();
    EXPECT_EQ(b.events,
              (std::vector<std::string>{"started one", "finished one", "started two", "finished two"}));
}

TEST(SimModel, ContextRebindingMovesTheSubscriptions) {
    Bound first;
    Bound second;
    SimModel model;
    first.Listen(model);
    first.context.Engine()->InvokeJob(first.Job("unheard"));
    first.RunFromStart();
    EXPECT_TRUE(first.events.empty());  // no context yet

    model.SetContext(&first.context);
    model.SetContext(&first.context);           // the same context: no second subscription
    EXPECT_EQ(first.context.Model(), nullptr);  // the setter leaves the context's model alone
    first.context.Engine()->Reset();
    first.context.Engine()->InvokeJob(first.Job("a"));
    first.context.Run();
    // One pair exactly: a second subscription from the repeated SetContext would have recorded
    // each event twice.
    EXPECT_EQ(first.events, (std::vector<std::string>{"started a", "finished a"}));

    model.SetContext(&second.context);
    first.events.clear();
    first.context.Engine()->Reset();
    // Runs on the context the model has left, so nothing about it may reach the list.
    first.context.Engine()->InvokeJob(first.Job("old"));
    first.context.Run();
    second.context.Engine()->InvokeJob(second.Job("new"));
    second.context.Run();
    // The job ran on the second context, yet its events land in the first fixture's list, because
    // that fixture's listener is attached to the model and moves with it.
    EXPECT_EQ(first.events, (std::vector<std::string>{"started new", "finished new"}));
}

TEST(InteractableSimModel, StepsOncePerTimeChangeAndRelaysTelegrams) {
    // Keeps each step's length, so that both the number of steps and their sizes can be compared.
    struct Stepped : Model::InteractableSimModel {
        using InteractableSimModel::InteractableSimModel;
        void Step(double delta) override { steps.push_back(delta); }
        std::vector<double> steps;
    };
    Bound b;
    Stepped model(&b.context);
    EXPECT_EQ(model.ToString(), "InteractbleSimModel_");
    // The cast reaches OnTimeChanged and holds only as long as the context's engine really is a
    // SimEngine.
    auto& engine = static_cast<Engine::SimEngine&>(*b.context.Engine());
    // A step is the time since the previous one: the jobs at 5 and 7 give 5 - 0 = 5 and 7 - 5 = 2.
    // Their time changes are the only ones before the closing check.
    engine.ScheduleJobAt(b.Job("at 5"), 5);
    engine.ScheduleJobAt(b.Job("at 7"), 7);
    engine.Run();
    engine.OnTimeChanged.Raise(0);  // another time change at the same simulated time: no step
    // The first step gets the whole time since 0; the run ends with the maximum-run-time check.
    EXPECT_EQ(model.steps, (std::vector<double>{5, 2, Engine::SimEngine::DefaultMaxRunTime - 7}));

    std::vector<std::string> telegrams;
    model.OnTelegramReceived.Add([&](auto&, const Model::InteractableSimModel::TelegramEventArgs& e) {
        // Text arrives in Telegram and bytes in Msg, with the other one left empty. So the text
        // hello is recorded without a size, while the two bytes from source 4 become "in 4 <bytes>
        // 2".
        telegrams.push_back("in " + std::to_string(e.SourceID) + " " + e.Telegram.value_or("<bytes>") +
                            (e.Msg ? " " + std::to_string(e.Msg->size()) : ""));
    });
    model.OnTelegramSend.Add([&](auto&, const Model::InteractableSimModel::TelegramEventArgs& e) {
        // No size is recorded on the sending side, so the single byte from source 6 shows only as
        // <bytes>.
        telegrams.push_back("out " + std::to_string(e.SourceID) + " " + e.Telegram.value_or("<bytes>"));
    });
    model.Received(3, std::string("hello"));
    model.Received(4, std::vector<std::uint8_t>{1, 2});
    model.Send(5, std::string("bye"));
    model.Send(6, std::vector<std::uint8_t>{9});
    EXPECT_EQ(telegrams,
              (std::vector<std::string>{"in 3 hello", "in 4 <bytes> 2", "out 5 bye", "out 6 <bytes>"}));
}
