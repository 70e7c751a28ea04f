#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Simulator::Model {
class ISimModel;
}
namespace Zyvo::Utils {
class Environment;
}

namespace Zyvo::Simulator::Engine {

class ISimEngine;
class IRenderClock;

// The root object of one simulation run: it owns the engine, the render clock of its time master and the
// random stream, hands out unique numbers and holds the model that attaches to it. Jobs, timers, clocks
// and the model refer to it without owning it, so it must outlive them all.
class SimContext {
public:
    enum class SimTimeMaster : std::int32_t { REALTIME = 0, STAGE3D = 1, SIMULATOR = 2, EXPERIOR = 3 };

    // REALTIME with a real-time clock bound to a new engine; the time scale stays +infinity.
    SimContext();
    // REALTIME (time scale 1), STAGE3D or SIMULATOR, each with its clock and a new engine. EXPERIOR has no
    // clock and fails with an argument error.
    explicit SimContext(SimTimeMaster timeMaster);
    // The given clock replaces the one of the time master; a real-time clock handed in is bound by its
    // creator (SimRealTimer::finishCreation).
    SimContext(SimTimeMaster timeMaster, std::shared_ptr<IRenderClock> renderclock);
    ~SimContext();
    SimContext(const SimContext&) = delete;
    SimContext& operator=(const SimContext&) = delete;

    // Not owned; set by the model when it attaches.
    Zyvo::Simulator::Model::ISimModel* Model() const { return _model; }
    void SetModel(Zyvo::Simulator::Model::ISimModel* model) { _model = model; }

    const std::shared_ptr<ISimEngine>& Engine() const { return _engine; }
    // Moves the context's own engine handlers from the old engine to the new one.
    void SetEngine(std::shared_ptr<ISimEngine> engine);

    std::int32_t Seed() const { return _seed; }
    // A changed seed replaces Stream with a new default generator seeded with it.
    void SetSeed(std::int32_t seed);

    SimTimeMaster TimeMaster() const { return _timemaster; }
    // A different value disposes the current clock and creates one of the new kind (none for EXPERIOR).
    void SetTimeMaster(SimTimeMaster timeMaster);
    const std::shared_ptr<IRenderClock>& RenderClock() const { return _renderclock; }

    // 0, 1, 2, ... per context.
    std::int64_t GetUniqueNumber() { return _uniquenumber++; }

    // Stored only: logging goes through Environment::CurrentEnvironment.
    const std::shared_ptr<Zyvo::Utils::Environment>& Environment() const { return _environment; }
    void SetEnvironment(std::shared_ptr<Zyvo::Utils::Environment> environment) {
        _environment = std::move(environment);
    }
    const std::shared_ptr<Zyvo::Util::Distributions::IRNG>& Stream() const { return _stream; }
    void SetStream(std::shared_ptr<Zyvo::Util::Distributions::IRNG> stream) { _stream = std::move(stream); }
    const std::string& RunID() const { return _runID; }
    void SetRunID(std::string runID) { _runID = std::move(runID); }

    // The engine's running state; false without an engine.
    bool Running() const;
    void Run();
    void Pause();
    void Reset();

    // Re-raised from the current engine.
    Zyvo::Event<> OnPause;
    Zyvo::Event<> OnRun;
    Zyvo::Event<> OnReset;
    Zyvo::Event<double> OnTimeChanged;

private:
    void CreateClock(bool bindRealTimeClock);
    void Subscribe(ISimEngine& engine);
    void Unsubscribe(ISimEngine& engine);

    Zyvo::Simulator::Model::ISimModel* _model = nullptr;
    std::shared_ptr<ISimEngine> _engine;
    std::int32_t _seed = 101;
    SimTimeMaster _timemaster = SimTimeMaster::REALTIME;
    std::shared_ptr<IRenderClock> _renderclock;
    std::int64_t _uniquenumber = 0;
    std::shared_ptr<Zyvo::Utils::Environment> _environment;
    std::shared_ptr<Zyvo::Util::Distributions::IRNG> _stream;
    std::string _runID;
};

}  // namespace Zyvo::Simulator::Engine
