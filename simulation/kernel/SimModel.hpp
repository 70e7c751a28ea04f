#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simulation/kernel/ILoad.hpp"
#include "simulation/kernel/ILoadControlPoint.hpp"
#include "simulation/kernel/ISimModel.hpp"
#include "simulation/kernel/OrderedMap.hpp"

namespace Zyvo::Simulator::Engine {
class ISimEngine;
class SimContext;
}  // namespace Zyvo::Simulator::Engine

namespace Zyvo::Simulator::TimeValues {
class ITimeValueInitializer;
}

namespace Zyvo::Simulator::Model {

// The model registry of one simulation and its job event channel. Bound to a context, it hears every job
// of the context's engine and, recursively, the sub-jobs of sequential and parallel composite jobs; the
// sub-jobs of a cyclical job are not reported. The context must outlive the model.
class SimModel : public ISimModel {
public:
    template <class T>
    using Registry = Zyvo::Util::Collections::OrderedMap<std::int64_t, std::shared_ptr<T>>;

    // Inert for jobs until a context is set.
    SimModel();
    // Becomes the context's model and listens to the context's engine.
    explicit SimModel(Engine::SimContext* context);
    ~SimModel() override;
    SimModel(const SimModel&) = delete;
    SimModel& operator=(const SimModel&) = delete;

    void AddEntity(std::shared_ptr<ISimEntity> entity) override;
    void RemoveEntity(const std::shared_ptr<ISimEntity>& entity) override;
    void RemoveEntity(std::int64_t simID) override;
    std::shared_ptr<ISimEntity> GetEntity(std::int64_t simID) const override;
    // The first registered entity of that exact name; null when none.
    std::shared_ptr<ISimEntity> GetEntityByName(const std::string& name) const;
    std::shared_ptr<ILoadControlPoint> GetControlPoint(std::int64_t simID) const;
    std::shared_ptr<ILoad> GetLoad(std::int64_t simID) const;
    // A live read-only view, in registration order while nothing was removed.
    const Registry<ISimEntity>& AllEntities() const { return allEntities; }
    std::int32_t NumberOfEntities() const override { return static_cast<std::int32_t>(allEntities.Count()); }
    std::int32_t NumberOfControlPoints() const override {
        return static_cast<std::int32_t>(allControlPoints.Count());
    }
    std::int32_t NumberOfLoads() const override { return static_cast<std::int32_t>(allLoads.Count()); }

    std::string Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    std::shared_ptr<Util::SimulationParameters> SimulationParameters() const override { return _parameters; }
    void SetSimulationParameters(std::shared_ptr<Util::SimulationParameters> parameters) override {
        _parameters = std::move(parameters);
    }

    Engine::SimContext* Context() const { return _context; }
    // Moves the job subscriptions from the old context's engine to the new one's; the context's own model
    // is left as it is.
    void SetContext(Engine::SimContext* context);

    // Not owned: an initializer registers itself here and clears itself when it goes.
    TimeValues::ITimeValueInitializer* TimeValueInitializer() const { return _timeValueInitializer; }
    void SetTimeValueInitializer(TimeValues::ITimeValueInitializer* initializer) {
        _timeValueInitializer = initializer;
    }
    // Forwarded to the time-value initializer; false and ignored while there is none.
    bool UseTimeValues() const;
    void SetUseTimeValues(bool value);

    virtual void Clear() {}
    // Raises OnReset.
    void Reset() override;
    void Init() override {}
    void Run() override;

    // "SimModel_" and the name.
    virtual std::string ToString() const;

protected:
    virtual void OnAnyJobFinished(const std::shared_ptr<Engine::IJob>& job);
    virtual void OnAnyJobStarted(const std::shared_ptr<Engine::IJob>& job);

private:
    void Subscribe(Engine::SimContext* context);
    void Unsubscribe();
    void SubJobStarted(const std::shared_ptr<Engine::IJob>& job);
    void SubJobFinished(const std::shared_ptr<Engine::IJob>& job);
    // Listens to the sub-job events of a sequential or parallel composite; false for any other job.
    bool FollowComposite(const std::shared_ptr<Engine::IJob>& job);

    Registry<ISimEntity> allEntities;
    Registry<ILoadControlPoint> allControlPoints;
    Registry<ILoad> allLoads;
    Engine::SimContext* _context = nullptr;
    // The engine whose job events this model hears.
    std::weak_ptr<Engine::ISimEngine> _engine;
    TimeValues::ITimeValueInitializer* _timeValueInitializer = nullptr;
    std::string _name;
    std::shared_ptr<Util::SimulationParameters> _parameters;
    // Composites whose sub-job events this model hears, so that it can leave them when it goes.
    std::vector<std::weak_ptr<Engine::IJob>> _followed;
};

}  // namespace Zyvo::Simulator::Model
