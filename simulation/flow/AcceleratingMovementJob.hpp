#pragma once

#include <memory>

#include "simulation/flow/IMotor.hpp"
#include "simulation/flow/SimpleMovementController.hpp"
#include "simulation/kernel/CombinedJobController.hpp"

namespace Zyvo::Simulator::MovementController {
class SimpleFloatMovementController;
}

namespace Zyvo::Simulator::MovementContoller {

// Plans one movement of a float controller with an accelerating motor: lets the motor accelerate, cruise
// and brake at computed instants so that it comes to rest on the destination, then hands the arrival
// check to the engine. The controller must have started its motor just before.
class AcceleratingMovementJob : public Engine::CombinedJobController {
public:
    AcceleratingMovementJob(Engine::SimContext* context,
                            MovementController::SimpleFloatMovementController* controller);

    void Execute() override;
    void Finish() override;
    void Preempt() override;

    bool Preempted() const { return _preempted; }
    double TimeToStartDecelerating() const { return _timetostartdecelerating; }
    double TimeToAccelerate() const { return _timetoaccelerate; }

private:
    // Queues the steps of the plan from the motor's current speed.
    void Plan();
    void PlanRamp(double distance);
    void QueueStopAndWait();
    std::shared_ptr<Engine::IJob> StopStep();
    std::shared_ptr<Engine::IJob> CruiseStep();
    bool ControllerAlive() const { return _movementcontroller != nullptr && !_alive.expired(); }

    MovementController::SimpleFloatMovementController* _movementcontroller;
    std::weak_ptr<int> _alive;
    std::shared_ptr<MovementController::ReachDestinationJob<float>> _reachdestJob;
    float _distance = 0;
    double _timetostartdecelerating = 0;
    double _timetoaccelerate = 0;
    bool _preempted = false;
    std::shared_ptr<MotorController::IAcceleratingMotor> _motor;
    // Set on a plan that follows a stop: it waits until the step that brought the motor to rest has
    // moved the controller, so that it plans from the true position.
    std::weak_ptr<AcceleratingMovementJob> _deferredself;
};

}  // namespace Zyvo::Simulator::MovementContoller
