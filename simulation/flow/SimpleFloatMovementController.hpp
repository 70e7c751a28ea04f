#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "simulation/flow/IMotor.hpp"
#include "simulation/flow/SimpleMovementController.hpp"

namespace Zyvo::Simulator::MovementContoller {
class AcceleratingMovementJob;
}

namespace Zyvo::Simulator::MovementController {

// A one-axis controller of a single-precision position, with a motor made by the motor factory. It
// arrives within its tolerance and drives towards the destination in whichever direction it lies.
class SimpleFloatMovementController : public SimpleMovementController<float> {
public:
    SimpleFloatMovementController(Engine::SimContext* context, const std::string& motortype);
    ~SimpleFloatMovementController() override;

    void Dispose() override;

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
    void HandleDestinationChange() override;
    // The planned movement of an accelerating motor, or null.
    const std::shared_ptr<MovementContoller::AcceleratingMovementJob>& MovementJob() const {
        return _movementjob;
    }

protected:
    void PrepareMotor() override;
    // Forgets the planned movement, preempting it when asked.
    void DropMovementJob(bool preempt);

    float _tolerance = 0.001f;
    float _encodedtolerance = 0.001f;
    std::shared_ptr<MovementContoller::AcceleratingMovementJob> _movementjob;
    // The plan dropped last, kept until the next one goes: its own code may still be running.
    std::shared_ptr<MovementContoller::AcceleratingMovementJob> _finishedjob;
    float _acceleration = 0;
    std::shared_ptr<MotorController::IAcceleratingMotor> _accmotor;
};

}  // namespace Zyvo::Simulator::MovementController
