#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/Event.hpp"
#include "simulation/kernel/ISimEntity.hpp"
#include "simulation/kernel/ITimeValueNotifier.hpp"

namespace Zyvo::Simulator::Model {

// The base of every named thing in a simulation: a process-wide unique SimID, a name and a context.
// Entities are shared (std::shared_ptr): the model and the time-value tagging hold them by shared reference.
class SimEntity : public virtual ISimEntity,
                  public TimeValues::ITimeValueNotifier,
                  public std::enable_shared_from_this<SimEntity> {
public:
    using IDChangedEventArgs = Model::IDChangedEventArgs;

    // Named after the entity's class and SimID: "Zyvo.Simulator.Model.SimWorldObject_0".
    SimEntity();
    explicit SimEntity(Engine::SimContext* context);
    SimEntity(Engine::SimContext* context, std::string name);
    SimEntity(const SimEntity&) = delete;
    SimEntity& operator=(const SimEntity&) = delete;
    ~SimEntity() override = default;

    std::int64_t SimID() const override { return _simid; }
    ISimModel* Model() const override;
    // Sets the context's model, which changes it for every entity of that context.
    void SetModel(ISimModel* model) override;
    Engine::SimContext* Context() const override { return _context; }
    void SetContext(Engine::SimContext* context) override { _context = context; }
    std::string Name() const override;
    // Raises OnNameChanged with the old name when the name differs.
    void SetName(const std::string& name) override;

    // Registers the entity with its context's model (when there is one) and puts it on the list of entities
    // that wait for time-value tagging. The entity must be owned by a std::shared_ptr.
    virtual void AddToModel();
    // Marks the entity disposed and raises OnDisposing, once; it stays registered.
    virtual void Dispose();
    virtual bool Disposed() const { return _disposed; }

    // Announces that the time value with this description changed.
    void TimeValueUpdated(const std::string& description);

    Zyvo::Event<SimEntity&> OnDisposing;

private:
    std::int64_t _simid;
    bool _disposed = false;
    Engine::SimContext* _context = nullptr;
    // Until a name is given, the name follows the entity's own class, which is known only once the
    // entity is fully built.
    std::optional<std::string> _name;
    mutable std::string _defaultName;
    mutable const std::type_info* _defaultNameType = nullptr;
};

}  // namespace Zyvo::Simulator::Model
