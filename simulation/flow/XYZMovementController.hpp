/*
 * Gives the generic multi-axis controller named X, Y and Z access for movement in space. Each
 * named member forwards to the base with a fixed index, 0 for X, 1 for Y and 2 for Z, and the
 * arrival events are chosen by the same numbering. A change to the index in one member has to be
 * made in its getter, setter, arrival test, speed sign and event alike.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "simulation/flow/IXYZMovementController.hpp"
#include "simulation/flow/MultiAxisMovementController.hpp"

namespace Zyvo::Simulator::MovementController {

class XYZMovementController
    : public MultiAxisMovementController<IXYZMovementController, Mathematics::Vector3, 3> {
public:
    explicit XYZMovementController(Engine::SimContext* context) : MultiAxisMovementController(context) {}

    std::shared_ptr<SimpleFloatMovementController> XMovementController() const override { return GetAxis(0); }
    // Ownership is shared: the pointer arrives by value and is moved into the axis slot.
    void SetXMovementController(std::shared_ptr<SimpleFloatMovementController> value) override {
        SetAxis(0, std::move(value));
    }
    std::shared_ptr<SimpleFloatMovementController> YMovementController() const override { return GetAxis(1); }
    void SetYMovementController(std::shared_ptr<SimpleFloatMovementController> value) override {
        SetAxis(1, std::move(value));
    }
    std::shared_ptr<SimpleFloatMovementController> ZMovementController() const override { return GetAxis(2); }
    void SetZMovementController(std::shared_ptr<SimpleFloatMovementController> value) override {
        SetAxis(2, std::move(value));
    }
    bool AtXDestination() override { return AtAxisDestination(0); }
    bool AtYDestination() override { return AtAxisDestination(1); }
    bool AtZDestination() override { return AtAxisDestination(2); }
    std::int16_t DetermineXSpeedSign() const { return DetermineSpeedSign(0); }
    std::int16_t DetermineYSpeedSign() const { return DetermineSpeedSign(1); }
    std::int16_t DetermineZSpeedSign() const { return DetermineSpeedSign(2); }

protected:
    // The three events are inherited, not declared here. Index 0 selects X, 1 selects Y and every
    // other index Z.
    Zyvo::Event<IXYZMovementController&>& AxisDestinationReached(int axis) override {
        return axis == 0 ? XDestinationReached : (axis == 1 ? YDestinationReached : ZDestinationReached);
    }
};

}  // namespace Zyvo::Simulator::MovementController
