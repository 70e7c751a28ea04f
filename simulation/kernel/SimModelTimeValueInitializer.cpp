/*
 * Connects the update events of entities to a time-value sink. Entities wait in a process-wide
 * list until the pass for their own model looks up their marked properties, makes a definition for
 * each and subscribes to the entity's update event. From then on an event names the changed
 * property, its value is read from the entity, and it goes to the sink with its definition and the
 * engine's simulated time. The same switch gates the pass and the event path, so both do nothing
 * while time values are off.
 */
#include "simulation/kernel/SimModelTimeValueInitializer.hpp"

#include <algorithm>
#include <mutex>
#include <typeinfo>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimEntity.hpp"
#include "simulation/kernel/SimModel.hpp"

namespace Zyvo::Simulator::TimeValues {

namespace {

constexpr const char* UpdateTag = "tv_OnTimeValueUpdated";

// itsNotYetInit: entities of every model of the process that wait to be tagged. An entity that is gone
// before its model's pass has nothing left to tag, so the list does not keep entities alive.
struct WaitingList {
    std::mutex lock;
    std::vector<std::weak_ptr<Model::SimEntity>> entities;
};
// Built on the first call, so the list exists even when an entity registers during static
// initialization.
WaitingList& itsNotYetInit() {
    static WaitingList list;
    return list;
}

// SimID 7 with the description "Load" gives "7#Load", so entities with different SimIDs can share
// a description.
std::string DefinitionKey(const Model::SimEntity& entity, const std::string& description) {
    return ToText(entity.SimID()) + "#" + description;
}

}  // namespace

SimModelTimeValueInitializer::SimModelTimeValueInitializer(Model::ISimModel* model,
                                                           std::shared_ptr<Engine::ISimEngine> engine)
    : _model(nullptr), _engine(std::move(engine)) {
    if (model == nullptr || !_engine) {
        throw ArgumentNullException::For("model", "model and engine are not allowed to be null");
    }
    // The reference form of the cast throws instead of yielding null, and registration comes last,
    // so a failed construction leaves the model's current initializer in place.
    _model = &dynamic_cast<Model::SimModel&>(*model);
    _model->SetTimeValueInitializer(this);
}

SimModelTimeValueInitializer::~SimModelTimeValueInitializer() {
    // The handlers capture this object, so they must leave the entities before it goes. The shared
    // pointers in the map guarantee that the entities still exist here.
    for (auto& [key, known] : _allTimeValues) known.entity->OnTimeValueUpdated.RemoveAll(this);
    // Another initializer may have registered with the model since; its registration must stay.
    if (_model->TimeValueInitializer() == this) _model->SetTimeValueInitializer(nullptr);
}

void SimModelTimeValueInitializer::AddWaitingEntity(const std::shared_ptr<Model::SimEntity>& entity) {
    WaitingList& list = itsNotYetInit();
    std::lock_guard guard(list.lock);
    list.entities.push_back(entity);
}

// Hands out a snapshot of owning pointers, so callers can work without the lock and no entity in
// it disappears meanwhile.
std::vector<std::shared_ptr<Model::SimEntity>> SimModelTimeValueInitializer::WaitingEntities() {
    WaitingList& list = itsNotYetInit();
    std::lock_guard guard(list.lock);
    std::vector<std::shared_ptr<Model::SimEntity>> alive;
    for (const auto& waiting : list.entities) {
        if (auto entity = waiting.lock()) alive.push_back(std::move(entity));
    }
    return alive;
}

void SimModelTimeValueInitializer::InitModelTimeValueProperties() {
    if (!_useTimeValues) return;
    // Tagging runs outside the lock: an entity's class may register further entities while it is scanned.
    std::vector<std::shared_ptr<Model::SimEntity>> mine;
    for (const auto& entity : WaitingEntities()) {
        if (entity->Model() == _model) mine.push_back(entity);
    }
    for (const auto& entity : mine) {
        if (!_engine)
            throw InvalidOperationException("Engine should have been initialized for TimeValueInitialiser");
        AddTimeValueNotifier(entity);
    }
    // Only the entities handled here leave the list; a failed pass above leaves it as it was.
    WaitingList& list = itsNotYetInit();
    std::lock_guard guard(list.lock);
    // Expired entries go too, whichever model they belonged to. Entities registered during the
    // tagging are not in mine, so they stay for a later pass.
    std::erase_if(list.entities, [&](const std::weak_ptr<Model::SimEntity>& waiting) {
        std::shared_ptr<Model::SimEntity> entity = waiting.lock();
        return !entity || std::find(mine.begin(), mine.end(), entity) != mine.end();
    });
}

void SimModelTimeValueInitializer::AddTimeValueNotifier(const std::shared_ptr<Model::SimEntity>& entity) {
    if (!entity || _allTimeValues.contains(entity.get())) return;
    // Entered before the scan, so a nested call for the same entity returns at the check above. An
    // entity whose class marks nothing also stays known and is not scanned again.
    _allTimeValues[entity.get()] = Known{entity, PropertyMap{}};
    std::optional<PropertyMap> properties = InitTimeValueProperties(entity);
    _allTimeValues[entity.get()].properties = std::move(properties);
}

std::optional<SimModelTimeValueInitializer::PropertyMap>
SimModelTimeValueInitializer::InitTimeValueProperties(const std::shared_ptr<Model::SimEntity>& entity) {
    const auto* marked = dynamic_cast<const ITimeValueProperties*>(entity.get());
    if (marked == nullptr) return std::nullopt;
    // Created at the first property, so a marked class with an empty list gives the same result as
    // an unmarked one.
    std::optional<PropertyMap> result;
    for (TimeValueAttribute& property : marked->TimeValueProperties()) {
        if (!result) result.emplace();
        // Both texts are copied first because the attribute is moved into the map below, while the
        // definition still needs them.
        const std::string description = property.Description;
        const std::string valueType = property.ValueType;
        if (!result->emplace(description, std::move(property)).second) {
            throw ArgumentException("An item with the same key has already been added. Key: " + description);
        }
        Model::SimEntity* raw = entity.get();
        // Removing the previous handler first leaves one per entity; with three marked properties,
        // each change would otherwise be sent three times. The handler takes a raw pointer because
        // it is stored in the entity's own event, where a shared one would keep the entity alive
        // through itself.
        entity->OnTimeValueUpdated.Remove(this, UpdateTag);
        entity->OnTimeValueUpdated.Add(this, UpdateTag, [this, raw](const std::string& changed) {
            tv_OnTimeValueUpdated(*raw, changed);
        });
        auto definition = std::make_shared<TimeValueDefinition>(ToText(entity->SimID()), description,
                                                                entity->Name(), valueType);
        const std::string key = DefinitionKey(*entity, description);
        // Two entities with equal SimIDs and a common description collide here, although each has
        // its own property map.
        if (!_allTimeValueDefs.emplace(key, definition).second) {
            throw ArgumentException("An item with the same key has already been added. Key: " + key);
        }
        _allTimeValueDefArrays[entity.get()].push_back(definition);
    }
    return result;
}

void SimModelTimeValueInitializer::RemoveTimeValueNotifier(const std::shared_ptr<Model::SimEntity>& entity) {
    if (!entity) return;
    entity->OnTimeValueUpdated.Remove(this, UpdateTag);
    _allTimeValues.erase(entity.get());
}

std::shared_ptr<TimeValueDefinition> SimModelTimeValueInitializer::GetTimeValueDefinition(
    const Model::SimEntity& entity, const std::string& description) const {
    auto found = _allTimeValueDefs.find(DefinitionKey(entity, description));
    return found != _allTimeValueDefs.end() ? found->second : nullptr;
}

void SimModelTimeValueInitializer::tv_OnTimeValueUpdated(Model::SimEntity& entity,
                                                         const std::string& description) {
    if (!_useTimeValues) return;
    auto known = _allTimeValues.find(&entity);
    if (known == _allTimeValues.end() || !known->second.properties) return;
    auto property = known->second.properties->find(description);
    if (property == known->second.properties->end()) return;
    // The event carries only the description, so the value sent is the one the entity holds at
    // this moment.
    UpdateTimeValue(entity, description, property->second.Read(entity));
}

bool SimModelTimeValueInitializer::ReadyToSend() const {
    if (!_tvdbupdater) return false;
    if (!_engine) throw ArgumentException("Engine should have been initialized for TimeValueInitialiser");
    return true;
}

void SimModelTimeValueInitializer::UpdateTimeValue(const Model::SimEntity& entity,
                                                   const std::string& description,
                                                   const std::optional<std::string>& value) {
    // The time-value switch is not consulted here, so a direct call sends even while it is off.
    if (!ReadyToSend()) return;
    std::shared_ptr<TimeValueDefinition> definition = GetTimeValueDefinition(entity, description);
    if (!definition) return;
    _tvdbupdater->Update(definition->ObjectID(), definition->AttributeName(), definition->ValueType,
                         definition->Alias(), definition->MultipleValues, definition->AggregatedValue,
                         _engine->SimulatedTime(), {value.value_or("NULL")});
}

void SimModelTimeValueInitializer::UpdateTimeValueTags(const Model::SimEntity& entity,
                                                       const std::optional<std::vector<std::string>>& tags) {
    if (!ReadyToSend()) return;
    auto definitions = _allTimeValueDefArrays.find(&entity);
    if (definitions == _allTimeValueDefArrays.end()) return;
    // Each definition of the entity gets its own mapping with the same tags, passed on unchanged
    // even when there are none.
    for (const auto& definition : definitions->second) {
        _tvdbupdater->ObjectMapping(definition->ObjectID(), definition->AttributeName(), definition->Alias(),
                                    tags);
    }
}

}  // namespace Zyvo::Simulator::TimeValues
