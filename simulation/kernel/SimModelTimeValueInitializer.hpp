#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "simulation/kernel/ITVUpdater.hpp"
#include "simulation/kernel/ITimeValueInitializer.hpp"
#include "simulation/kernel/TimeValueAttribute.hpp"
#include "simulation/kernel/TimeValueDefinition.hpp"

namespace Zyvo::Simulator::Engine {
class ISimEngine;
}
namespace Zyvo::Simulator::Model {
class ISimModel;
class SimEntity;
class SimModel;
}  // namespace Zyvo::Simulator::Model

namespace Zyvo::Simulator::TimeValues {

// Tags the marked properties of one model's entities and sends their changes, stamped with the simulated
// time, to a sink. It registers itself as the model's initializer; the model must outlive it.
class SimModelTimeValueInitializer : public ITimeValueInitializer {
public:
    using PropertyMap = std::map<std::string, TimeValueAttribute>;

    // The model must be a SimModel (std::bad_cast otherwise); neither may be null.
    SimModelTimeValueInitializer(Model::ISimModel* model, std::shared_ptr<Engine::ISimEngine> engine);
    ~SimModelTimeValueInitializer() override;
    SimModelTimeValueInitializer(const SimModelTimeValueInitializer&) = delete;
    SimModelTimeValueInitializer& operator=(const SimModelTimeValueInitializer&) = delete;

    bool UseTimeValues() const override { return _useTimeValues; }
    void SetUseTimeValues(bool value) override { _useTimeValues = value; }
    const std::shared_ptr<ITVUpdater>& TVDBUpdater() const { return _tvdbupdater; }
    void SetTVDBUpdater(std::shared_ptr<ITVUpdater> updater) { _tvdbupdater = std::move(updater); }

    // Tags the waiting entities of this model and takes them off the waiting list; entities of other models
    // keep waiting for their own model. Nothing happens while UseTimeValues is off.
    void InitModelTimeValueProperties() override;
    // Tags one entity; nothing when it is already known.
    virtual void AddTimeValueNotifier(const std::shared_ptr<Model::SimEntity>& entity);
    // Forgets the entity's tagged properties; its definitions stay.
    virtual void RemoveTimeValueNotifier(const std::shared_ptr<Model::SimEntity>& entity);
    // The marked properties by description, with their definitions made; none when the class marks none.
    virtual std::optional<PropertyMap> InitTimeValueProperties(
        const std::shared_ptr<Model::SimEntity>& entity);
    std::shared_ptr<TimeValueDefinition> GetTimeValueDefinition(const Model::SimEntity& entity,
                                                                const std::string& description) const;
    // Sends one value (none is sent as "NULL") to the sink.
    virtual void UpdateTimeValue(const Model::SimEntity& entity, const std::string& description,
                                 const std::optional<std::string>& value);
    virtual void UpdateTimeValueTags(const Model::SimEntity& entity,
                                     const std::optional<std::vector<std::string>>& tags);

    // The process-wide list of entities registered with AddToModel and not yet looked at.
    static void AddWaitingEntity(const std::shared_ptr<Model::SimEntity>& entity);
    static std::vector<std::shared_ptr<Model::SimEntity>> WaitingEntities();

protected:
    virtual void tv_OnTimeValueUpdated(Model::SimEntity& entity, const std::string& description);

private:
    struct Known {
        std::shared_ptr<Model::SimEntity> entity;
        std::optional<PropertyMap> properties;
    };
    // False when there is no sink; an error when there is no engine.
    bool ReadyToSend() const;

    Model::SimModel* _model;
    std::shared_ptr<Engine::ISimEngine> _engine;
    std::unordered_map<const Model::SimEntity*, Known> _allTimeValues;
    std::unordered_map<std::string, std::shared_ptr<TimeValueDefinition>> _allTimeValueDefs;
    std::unordered_map<const Model::SimEntity*, std::vector<std::shared_ptr<TimeValueDefinition>>>
        _allTimeValueDefArrays;
    std::shared_ptr<ITVUpdater> _tvdbupdater;
    bool _useTimeValues = false;
};

}  // namespace Zyvo::Simulator::TimeValues
