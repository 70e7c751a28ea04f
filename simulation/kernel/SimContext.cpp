/*
 * Wires a run together and keeps its parts consistent when one is swapped. The constructors make
 * or take a clock, create the engine on the context and then seed the stream; a real-time clock
 * made here is bound only once the engine exists. Engine events are passed on through tagged
 * handlers that SetEngine moves from one engine to the next, while Run, Pause and Reset do nothing
 * without an engine.
 */
#include "simulation/kernel/SimContext.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/DefaultRNG.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimDummyTimer.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimRealTimer.hpp"
#include "simulation/kernel/SimStageTimer.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr const char* ContextTag = "SimContext";

// Guards both constructors that take a time master, before an engine is created; a null clock
// handed in by the caller fails here too.
void RequireClock(const std::shared_ptr<IRenderClock>& clock) {
    if (!clock) {
        throw ArgumentException::For(
            "timeMaster", "The time master EXPERIOR has no render clock, and the engine needs one");
    }
}
}  // namespace

SimContext::SimContext() {
    _renderclock = std::make_shared<SimRealTimer>(this);
    SimEngine::Create(this);
    std::static_pointer_cast<SimRealTimer>(_renderclock)->finishCreation(this);
    _stream = std::make_shared<Util::Distributions::DefaultRNG>(_seed);
}

SimContext::SimContext(SimTimeMaster timeMaster) : _timemaster(timeMaster) {
    // No engine exists yet, so binding a real-time clock is left to the finishCreation call below.
    CreateClock(false);
    RequireClock(_renderclock);
    SimEngine::Create(this);
    if (_timemaster == SimTimeMaster::REALTIME) {
        _engine->SetTimeScale(1);
        std::static_pointer_cast<SimRealTimer>(_renderclock)->finishCreation(this);
    }
    _stream = std::make_shared<Util::Distributions::DefaultRNG>(_seed);
}

SimContext::SimContext(SimTimeMaster timeMaster, std::shared_ptr<IRenderClock> renderclock)
    : _timemaster(timeMaster), _renderclock(std::move(renderclock)) {
    // Checks the member, since the parameter has already been moved from.
    RequireClock(_renderclock);
    SimEngine::Create(this);
    _stream = std::make_shared<Util::Distributions::DefaultRNG>(_seed);
}

SimContext::~SimContext() {
    // The clock goes first: its threads may still be running a pass on the engine. Then the engine, while
    // the rest is intact; the jobs it still holds see a context without an engine.
    if (_renderclock) _renderclock->Dispose();
    // Moving the pointer out empties _engine first, so Engine() returns null while the engine is
    // being destroyed.
    std::shared_ptr<ISimEngine> engine = std::move(_engine);
    // Someone else may still share the engine, and its handlers capture this context.
    if (engine) Unsubscribe(*engine);
    engine.reset();
}

void SimContext::CreateClock(bool bindRealTimeClock) {
    switch (_timemaster) {
        case SimTimeMaster::REALTIME: {
            auto clock = std::make_shared<SimRealTimer>(this);
            _renderclock = clock;
            if (bindRealTimeClock && _engine) clock->finishCreation(this);
            break;
        }
        case SimTimeMaster::SIMULATOR:
            _renderclock = std::make_shared<SimDummyTimer>(this);
            break;
        case SimTimeMaster::STAGE3D:
            _renderclock = std::make_shared<SimStageTimer>(this);
            break;
        case SimTimeMaster::EXPERIOR:
            // Reachable through SetTimeMaster, which accepts EXPERIOR and then leaves the context
            // without a clock.
            _renderclock = nullptr;
            break;
    }
}

void SimContext::SetTimeMaster(SimTimeMaster timeMaster) {
    // An unchanged time master keeps the current clock, including one handed in by the caller.
    if (timeMaster == _timemaster) return;
    if (_renderclock) {
        // The old clock is shut down before its successor is created, so that two clocks do not
        // drive the same engine.
        _renderclock->Dispose();
        _renderclock = nullptr;
    }
    _timemaster = timeMaster;
    CreateClock(true);
}

void SimContext::SetEngine(std::shared_ptr<ISimEngine> engine) {
    if (engine == _engine) return;
    // Without this, a replaced engine that is still shared would go on raising its events through
    // this context.
    if (_engine) Unsubscribe(*_engine);
    _engine = std::move(engine);
    if (_engine) Subscribe(*_engine);
}

void SimContext::Subscribe(ISimEngine& engine) {
    engine.OnPause.Add(this, ContextTag, [this] { OnPause.Raise(); });
    engine.OnRun.Add(this, ContextTag, [this] { OnRun.Raise(); });
    // The kernel's own engine raises the context's time event itself, saving a handler call on every step.
    if (dynamic_cast<SimEngine*>(&engine) == nullptr) {
        engine.OnTimeChanged.Add(this, ContextTag, [this](double amount) { OnTimeChanged.Raise(amount); });
    }
    engine.OnReset.Add(this, ContextTag, [this] { OnReset.Raise(); });
}

void SimContext::Unsubscribe(ISimEngine& engine) {
    engine.OnPause.Remove(this, ContextTag);
    engine.OnRun.Remove(this, ContextTag);
    // Done for either kind of engine, though Subscribe adds this handler only when the engine is
    // not a SimEngine.
    engine.OnTimeChanged.Remove(this, ContextTag);
    engine.OnReset.Remove(this, ContextTag);
}

void SimContext::SetSeed(std::int32_t seed) {
    // Setting the same seed does not restart the random sequence: SetSeed(101) on a new context
    // keeps the stream and its position.
    if (seed == _seed) return;
    _seed = seed;
    _stream = std::make_shared<Util::Distributions::DefaultRNG>(seed);
}

bool SimContext::Running() const { return _engine ? _engine->Running() : false; }

void SimContext::Run() {
    if (_engine) _engine->Run();
}

void SimContext::Pause() {
    if (_engine) _engine->Pause();
}

void SimContext::Reset() {
    if (_engine) _engine->Reset();
}

}  // namespace Zyvo::Simulator::Engine
