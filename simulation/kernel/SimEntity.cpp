/*
 * Gives entities their identity and announces their changes. The SimID is drawn from a shared
 * counter at construction and also feeds the default name, while the model is looked up through
 * the context on each call, so entities of one context see the same model.
 */
#include "simulation/kernel/SimEntity.hpp"

#include <atomic>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ISimModel.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModelTimeValueInitializer.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Model {

namespace {
// SimIDs are unique across every context and model of the process and never reused.
std::atomic<std::int64_t> _nextid{0};
}  // namespace

SimEntity::SimEntity() : SimEntity(nullptr) {}

// Relaxed ordering is enough, since the counter only has to hand out distinct numbers and orders
// no other data.
SimEntity::SimEntity(Engine::SimContext* context)
    : _simid(_nextid.fetch_add(1, std::memory_order_relaxed)), _context(context) {}

SimEntity::SimEntity(Engine::SimContext* context, std::string name)
    : _simid(_nextid.fetch_add(1, std::memory_order_relaxed)), _context(context), _name(std::move(name)) {}

ISimModel* SimEntity::Model() const { return _context != nullptr ? _context->Model() : nullptr; }

void SimEntity::SetModel(ISimModel* model) {
    if (_context != nullptr) _context->SetModel(model);
}

std::string SimEntity::Name() const {
    if (_name) return *_name;
    const std::type_info& type = typeid(*this);
    // During a base constructor typeid yields the class under construction. Remembering the type
    // lets a default name asked for that early be rebuilt once the dynamic type has changed.
    if (_defaultNameType != &type) {
        _defaultName = Utils::QualifiedTypeName(type) + "_" + ToText(_simid);
        _defaultNameType = &type;
    }
    return _defaultName;
}

void SimEntity::SetName(const std::string& name) {
    // Taken before the change, because the event carries the old name, which may be the generated
    // one.
    std::string previous = Name();
    if (name == previous) return;
    _name = name;
    OnNameChanged.Raise(*this, IDChangedEventArgs{std::move(previous)});
}

void SimEntity::AddToModel() {
    std::shared_ptr<SimEntity> self = weak_from_this().lock();
    if (!self)
        throw InvalidOperationException("AddToModel needs an entity owned by a std::shared_ptr: " + Name());
    // Without a model the entity is still put on the waiting list below.
    if (ISimModel* model = Model()) model->AddEntity(self);
    TimeValues::SimModelTimeValueInitializer::AddWaitingEntity(self);
}

void SimEntity::Dispose() {
    if (_disposed) return;
    _disposed = true;
    OnDisposing.Raise(*this);
}

void SimEntity::TimeValueUpdated(const std::string& description) { OnTimeValueUpdated.Raise(description); }

}  // namespace Zyvo::Simulator::Model
