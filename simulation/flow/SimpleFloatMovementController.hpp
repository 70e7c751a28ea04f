#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "simulation/flow/IMotor.hpp"
#include "simulation/flow/SimpleMovementController.hpp"

namespace Zyvo::Simulator::MovementController {

// A one-axis controller of a single-precision position, with a motor made by the motor factory. It
// arrives within its tolerance and drives towards the destination in whichever direction it lies.
class SimpleFloatMovementController : public SimpleMovementController<float> {
public:
    SimpleFloatMovementController(Engine::SimContext* context, const std::string& motortype);

    float Tolerance() const { return _tolerance; }
    void SetTolerance(float value);
    float Speed() const override;
    void SetSpeed(float value) override;
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float value);
    virtual float RemainingDistance() const;
    virtual std::int16_t DetermineSpeedSign() const;
    double NextActionTime = 0;

    bool CheckReachedDestination() override;
    float CalculateDeltaPos(double deltatime) override;
    void Step(double deltatime) override;
    void CheckScheduledDestinationReachedEvent(float destination) override;
    void ScheduleEstimatedNextChange() override;
    virtual void ScheduleEstimatedNextChangeForDestination(float distance);

protected:
    void PrepareMotor() override;

    float _tolerance = 0.001f;
    float _encodedtolerance = 0.001f;
    float _acceleration = 0;
    std::shared_ptr<MotorController::IAcceleratingMotor> _accmotor;
};

}  // namespace Zyvo::Simulator::MovementController
