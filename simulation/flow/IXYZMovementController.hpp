/*
 * Declares movement in space as three one-dimensional movements, with positions and destinations
 * exchanged as Vector3. It follows the planar interface but is a separate type, so neither can
 * stand in for the other. Arrival can be observed for the whole point or for one axis at a time.
 */
#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::MovementController {

// A point in space driven by one float controller per axis.
class IXYZMovementController {
public:
    virtual ~IXYZMovementController() = default;

    virtual Mathematics::Vector3 InitialPosition() const = 0;
    virtual void SetInitialPosition(Mathematics::Vector3 value) = 0;
    virtual Mathematics::Vector3 CurrentPos() const = 0;
    virtual Mathematics::Vector3 CurrentDestination() const = 0;
    virtual void SetCurrentDestination(Mathematics::Vector3 value) = 0;
    // The controllers are handed out as shared pointers, so a caller that keeps one still holds
    // the old object after the setter has installed another.
    virtual std::shared_ptr<SimpleFloatMovementController> XMovementController() const = 0;
    virtual void SetXMovementController(std::shared_ptr<SimpleFloatMovementController> value) = 0;
    virtual std::shared_ptr<SimpleFloatMovementController> YMovementController() const = 0;
    virtual void SetYMovementController(std::shared_ptr<SimpleFloatMovementController> value) = 0;
    virtual std::shared_ptr<SimpleFloatMovementController> ZMovementController() const = 0;
    virtual void SetZMovementController(std::shared_ptr<SimpleFloatMovementController> value) = 0;
    virtual bool CheckReachedDestination() = 0;
    virtual bool AtXDestination() = 0;
    virtual bool AtYDestination() = 0;
    virtual bool AtZDestination() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual Mathematics::Vector3 CalculateDeltaPos(double deltatime) = 0;

    Zyvo::Event<IXYZMovementController&> OnDestinationReached;
    // The axis events pass the whole controller and not the axis, so a handler used for several of
    // them can't tell from its argument which axis arrived.
    Zyvo::Event<IXYZMovementController&> XDestinationReached;
    Zyvo::Event<IXYZMovementController&> YDestinationReached;
    Zyvo::Event<IXYZMovementController&> ZDestinationReached;
};

}  // namespace Zyvo::Simulator::MovementController
