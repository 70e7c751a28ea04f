#pragma once

#include "core/Event.hpp"
#include "simulation/kernel/ISimEntity.hpp"
#include "simulation/kernel/PositionChangedEventArgs.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Model {

// An entity with a world position.
class IPositionedEntity : public virtual ISimEntity {
public:
    virtual Mathematics::Vector3 Position() const = 0;
    virtual void SetPosition(const Mathematics::Vector3& position) = 0;

    // Raised with the entity and its previous position.
    Zyvo::Event<IPositionedEntity&, const PositionChangedEventArgs<Mathematics::Vector3>&> OnPositionChanged;
};

}  // namespace Zyvo::Simulator::Model
