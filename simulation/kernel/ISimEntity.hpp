#pragma once

#include <cstdint>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Engine {
class SimContext;
}

namespace Zyvo::Simulator::Model {

class ISimModel;
class ISimEntity;

// The name an entity had before it was renamed.
struct IDChangedEventArgs {
    std::string PreviousName;
};

// Every named thing in a simulation. Classes that implement it derive from it virtually
// (`public virtual ISimEntity`), so that an entity with several entity interfaces has one ISimEntity.
class ISimEntity {
public:
    virtual ~ISimEntity() = default;

    // Process-wide unique, fixed at construction.
    virtual std::int64_t SimID() const = 0;
    // The context's model; null without a context. Not owned.
    virtual ISimModel* Model() const = 0;
    virtual void SetModel(ISimModel* model) = 0;
    // Not owned: the context outlives its entities.
    virtual Engine::SimContext* Context() const = 0;
    virtual void SetContext(Engine::SimContext* context) = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& name) = 0;

    // Raised with the entity and its previous name when the name changes.
    Zyvo::Event<ISimEntity&, const IDChangedEventArgs&> OnNameChanged;
};

}  // namespace Zyvo::Simulator::Model
