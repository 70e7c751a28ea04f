/*
 * Gives the generic multi-axis controller named X and Y access for movement in a plane. Getters,
 * setters, arrival tests, speed signs and arrival events all forward to the base with an axis
 * index, 0 for X and 1 for Y. That numbering has to agree across all of them, or one axis would
 * report the other's state.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "simulation/flow/IXYMovementController.hpp"
#include "simulation/flow/MultiAxisMovementController.hpp"

namespace Zyvo::Simulator::MovementController {

class XYMovementController
    : public MultiAxisMovementController<IXYMovementController, Mathematics::Vector2, 2> {
public:
    explicit XYMovementController(Engine::SimContext* context) : MultiAxisMovementController(context) {}

    std::shared_ptr<SimpleFloatMovementController> XMovementController() const override { return GetAxis(0); }
    // The pointer is taken by value and moved on, so a caller that passes a copy keeps its own
    // share of the axis controller.
    void SetXMovementController(std::shared_ptr<SimpleFloatMovementController> value) override {
        SetAxis(0, std::move(value));
    }
    std::shared_ptr<SimpleFloatMovementController> YMovementController() const override { return GetAxis(1); }
    void SetYMovementController(std::shared_ptr<SimpleFloatMovementController> value) override {
        SetAxis(1, std::move(value));
    }
    bool AtXDestination() override { return AtAxisDestination(0); }
    bool AtYDestination() override { return AtAxisDestination(1); }
    std::int16_t DetermineXSpeedSign() const { return DetermineSpeedSign(0); }
    std::int16_t DetermineYSpeedSign() const { return DetermineSpeedSign(1); }
    // The two-axis controller also runs its arrival test.
    Mathematics::Vector2 Step(double deltatime) override {
        // The movement is stored before the arrival test runs, so the test cannot change the value
        // returned for this step.
        Mathematics::Vector2 delta = CalculateDeltaPos(deltatime);
        CheckReachedDestination();
        return delta;
    }

    Zyvo::Event<IXYMovementController&> XDestinationReached;
    Zyvo::Event<IXYMovementController&> YDestinationReached;

protected:
    // Lets the base find the event for an axis by index; every index other than 0 selects Y.
    Zyvo::Event<IXYMovementController&>& AxisDestinationReached(int axis) override {
        return axis == 0 ? XDestinationReached : YDestinationReached;
    }
};

}  // namespace Zyvo::Simulator::MovementController
