/*
 * Builds a small simulation in which two job chains use the same key, and logs its progress
 * through the current environment. Test assembles everything into a Simulation, makes it the
 * current one and hands over the chains; Run and Pause then reach the engine through Context. Key
 * events come back as log lines, and time changes come back as the status text.
 */
#include "simulation/kernel/KernelSelfTest.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/ClaimJob.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/Claimable.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/LogJob.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/ReleaseJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"
#include "simulation/kernel/SimModel.hpp"

namespace Zyvo::Simulator::Model {

namespace {

constexpr const char* Prefix = "KernelSelfTest: ";

// Drops the message when no environment is installed.
void Log(const std::string& message) {
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment()) {
        environment->Log(Prefix + message);
    }
}

}  // namespace

// Members are destroyed from the bottom up: the chains, the key, the handler, the engine, the
// model and then the context, to which the handler and chains were given a raw pointer.
struct KernelSelfTest::Simulation {
    std::unique_ptr<Engine::SimContext> context;
    std::unique_ptr<SimModel> model;
    std::shared_ptr<Engine::SimEngine> engine;
    std::shared_ptr<Engine::ClaimReleaseHandler> handler;
    std::shared_ptr<Engine::Claimable<std::int64_t>> key;
    std::shared_ptr<Engine::CombinedJobController> cj1;
    std::shared_ptr<Engine::CombinedJobController> cj2;
};

KernelSelfTest& KernelSelfTest::instance() {
    // Never destroyed: its simulation may still be logging while the process shuts down.
    static KernelSelfTest* const shared = new KernelSelfTest();
    return *shared;
}

// Defined here because destroying the unique pointers needs the complete Simulation type, which
// the header only declares.
KernelSelfTest::~KernelSelfTest() = default;

Engine::SimContext* KernelSelfTest::Context() const { return _current ? _current->context.get() : nullptr; }

void KernelSelfTest::Test() {
    std::shared_ptr<Utils::IEnvironment> environment = Engine::SimLogEnvironment::CreateEnvironment();
    // Must come before the first Log call, whose text would otherwise go nowhere or to the
    // environment that was current before.
    Utils::Environment::SetCurrentEnvironment(environment);
    environment->SetDebug(true);
    Log("Start testing");

    auto run = std::make_unique<Simulation>();
    run->model = std::make_unique<SimModel>();
    Log("Created model");
    run->context = std::make_unique<Engine::SimContext>();
    Engine::SimContext* context = run->context.get();
    context->SetModel(run->model.get());
    // Sets the earlier simulation aside instead of destroying it, so its objects stay valid,
    // although Run and Pause now act on the new one.
    if (_current) _previous.push_back(std::move(_current));
    _current = std::move(run);
    Simulation& sim = *_current;
    Log("Created context");
    sim.engine = Engine::SimEngine::Create(context);
    Log("Created context with engine");

    sim.handler = std::make_shared<Engine::ClaimReleaseHandler>(context);
    sim.key = std::make_shared<Engine::Claimable<std::int64_t>>(1, sim.handler);
    sim.key->OnClaimed.Add(this, "cl1_OnClaimed", [this](Engine::IClaimable&) { cl1_OnClaimed(); });
    sim.key->OnReleased.Add(this, "cl1_OnReleased", [this](Engine::IClaimable&) { cl1_OnReleased(); });

    auto delay = [context](double seconds) { return MakeJob<Engine::DelayJob>(context, seconds); };
    auto log = [context](const char* text) { return MakeJob<Engine::LogJob>(context, text); };

    // Counted from a start at 0, this chain reaches its claim at 10000, keeps the key for the 5000
    // delay and gives it back at 15000.
    sim.cj1 = std::make_shared<Engine::CombinedJobController>(context, "CJ1");
    sim.cj1->AddJob(delay(10000));
    sim.cj1->AddJob(log("CJ1- After first delay"));
    sim.cj1->AddJob(MakeJob<Engine::ClaimJob>(sim.key));
    sim.cj1->AddJob(log("CJ1- After claim of key 1"));
    sim.cj1->AddJob(delay(5000));
    sim.cj1->AddJob(log("CJ1- After second delay"));
    sim.cj1->AddJob(MakeJob<Engine::ReleaseJob>(sim.key));
    sim.cj1->AddJob(log("CJ1- After release job"));

    // The first delay puts this claim at 12000, inside the span from 10000 to 15000 in which the
    // other chain has the key. Changing any of these delays can remove that overlap.
    sim.cj2 = std::make_shared<Engine::CombinedJobController>(context, "CJ2");
    sim.cj2->AddJob(delay(12000));
    sim.cj2->AddJob(log("CJ2- After first delay"));
    sim.cj2->AddJob(MakeJob<Engine::ClaimJob>(sim.key));
    sim.cj2->AddJob(log("CJ2- After claim of key 1"));
    sim.cj2->AddJob(delay(10000));
    sim.cj2->AddJob(log("CJ2- After second delay"));

    sim.engine->OnTimeChanged.Add(this, "Engine_OnTimeChanged", [this](double) { Engine_OnTimeChanged(); });
    // The chains are handed over last, so notifications raised while the engine takes them find
    // the key handlers, the time handler and _current already in place.
    sim.engine->InvokeJob(sim.cj1);
    sim.engine->InvokeJob(sim.cj2);
}

void KernelSelfTest::Run() {
    if (Engine::SimContext* context = Context(); context != nullptr && context->Engine())
        context->Engine()->Run();
}

void KernelSelfTest::Pause() {
    if (Engine::SimContext* context = Context(); context != nullptr && context->Engine())
        context->Engine()->Pause();
}

void KernelSelfTest::cl1_OnClaimed() { Log("IClaimable is claimed"); }

void KernelSelfTest::cl1_OnReleased() { Log("IClaimable is released"); }

// Reads the time from the current context's engine, not from the event's argument, and replaces
// the previous text, including one given through SetStatus.
void KernelSelfTest::Engine_OnTimeChanged() {
    if (Engine::SimContext* context = Context(); context != nullptr && context->Engine()) {
        _status = ToText(context->Engine()->SimulatedTime());
    }
}

}  // namespace Zyvo::Simulator::Model
