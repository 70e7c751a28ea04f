/*
 * Declares movement in a plane as two independent one-dimensional movements, with positions and
 * destinations exchanged as Vector2. Each axis controller is shared and can be replaced, and
 * arrival can be asked for per axis or for the whole point. The event is the one piece of state
 * kept here.
 */
#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/kernel/Vector2.hpp"

namespace Zyvo::Simulator::MovementController {

// A point in a plane driven by one float controller per axis.
class IXYMovementController {
public:
    virtual ~IXYMovementController() = default;

    virtual Mathematics::Vector2 InitialPosition() const = 0;
    virtual void SetInitialPosition(Mathematics::Vector2 value) = 0;
    virtual Mathematics::Vector2 CurrentPos() const = 0;
    virtual Mathematics::Vector2 CurrentDestination() const = 0;
    virtual void SetCurrentDestination(Mathematics::Vector2 value) = 0;
    virtual std::shared_ptr<SimpleFloatMovementController> XMovementController() const = 0;
    virtual void SetXMovementController(std::shared_ptr<SimpleFloatMovementController> value) = 0;
    virtual std::shared_ptr<SimpleFloatMovementController> YMovementController() const = 0;
    virtual void SetYMovementController(std::shared_ptr<SimpleFloatMovementController> value) = 0;
    // This and the per-axis tests are not const, so code that works through the interface must not
    // assume that asking leaves the controller unchanged.
    virtual bool CheckReachedDestination() = 0;
    virtual bool AtXDestination() = 0;
    virtual bool AtYDestination() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual Mathematics::Vector2 CalculateDeltaPos(double deltatime) = 0;

    Zyvo::Event<IXYMovementController&> OnDestinationReached;
};

}  // namespace Zyvo::Simulator::MovementController
