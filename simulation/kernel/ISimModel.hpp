#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/kernel/IJob.hpp"
#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::Util {
class SimulationParameters;
}

namespace Zyvo::Simulator::Model {

// The model of one simulation: the registry of its entities by SimID, and the channel on which every job
// that the engine runs, and every sub-job of a sequential or parallel composite, is reported as it starts
// and finishes. Every event passes the model as sender.
class ISimModel {
public:
    virtual ~ISimModel() = default;

    // Registers the entity by shared reference; a SimID already registered fails with an argument error.
    virtual void AddEntity(std::shared_ptr<ISimEntity> entity) = 0;
    virtual void RemoveEntity(const std::shared_ptr<ISimEntity>& entity) = 0;
    // Nothing happens for a SimID that is not registered.
    virtual void RemoveEntity(std::int64_t simID) = 0;
    // Null when not registered.
    virtual std::shared_ptr<ISimEntity> GetEntity(std::int64_t simID) const = 0;
    virtual std::int32_t NumberOfEntities() const = 0;
    virtual std::int32_t NumberOfControlPoints() const = 0;
    virtual std::int32_t NumberOfLoads() const = 0;
    // Empty when none was given.
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual void Init() = 0;
    // Runs the context's engine; nothing without one.
    virtual void Run() = 0;
    virtual void Reset() = 0;
    virtual std::shared_ptr<Util::SimulationParameters> SimulationParameters() const = 0;
    virtual void SetSimulationParameters(std::shared_ptr<Util::SimulationParameters> parameters) = 0;

    Zyvo::Event<ISimModel&, const std::shared_ptr<ISimEntity>&> OnEntityAdded;
    Zyvo::Event<ISimModel&, const std::shared_ptr<ISimEntity>&> OnEntityRemoved;
    Zyvo::Event<ISimModel&, const std::shared_ptr<Engine::IJob>&> OnJobStarted;
    Zyvo::Event<ISimModel&, const std::shared_ptr<Engine::IJob>&> OnJobFinished;
    Zyvo::Event<ISimModel&> OnReset;
};

}  // namespace Zyvo::Simulator::Model
