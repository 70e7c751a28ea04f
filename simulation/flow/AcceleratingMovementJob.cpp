/*
 * Turns one movement into a queue of timed steps: wait while the motor changes speed, cruise,
 * brake, and wait for rest. Execute makes the plan from the motor's speed and the distance ahead,
 * then lets the base class run the queue. When the destination cannot be met from the present
 * speed, the plan is to stop first and let a fresh job of the same type plan again from rest.
 * Finish passes the arrival job to the engine unless the movement was preempted.
 */
#include "simulation/flow/AcceleratingMovementJob.hpp"

#include <cmath>

#include "simulation/flow/MotorJobs.hpp"
#include "simulation/flow/MotorState.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::MovementContoller {

using MotorController::MotorDirection;

namespace {
// 0.0001 at single precision.
constexpr double cruiseprecision = static_cast<double>(0.0001f);
}  // namespace

AcceleratingMovementJob::AcceleratingMovementJob(
    Engine::SimContext* context, MovementController::SimpleFloatMovementController* controller)
    : CombinedJobController(context, "AcceleratingMovementJob_", true),
      _movementcontroller(controller),
      _alive(controller != nullptr ? controller->AliveToken() : nullptr) {
    if (controller == nullptr) return;
    _reachdestJob = std::make_shared<MovementController::ReachDestinationJob<float>>(
        controller, controller->CurrentDestination());
    // Null for a motor without acceleration support; Plan then queues no steps.
    _motor = std::dynamic_pointer_cast<MotorController::IAcceleratingMotor>(controller->Motor());
}

void AcceleratingMovementJob::Execute() {
    if (_preempted) return;
    // The first call of a follow-up plan posts itself again with delay 0. The reference is cleared
    // beforehand, so the second call goes on to plan instead of posting forever. The lambda keeps
    // the job alive in between.
    if (auto self = _deferredself.lock()) {
        _deferredself.reset();
        if (_ctxt != nullptr && _ctxt->Engine()) {
            auto later = Engine::MakeJob<Engine::ActionJob>(_ctxt, [self] { self->Execute(); });
            _ctxt->Engine()->ScheduleJobAfter(later, 0);
            return;
        }
    }
    Plan();
    CombinedJobController::Execute();
}

void AcceleratingMovementJob::Plan() {
    if (!ControllerAlive() || !_motor || !(_motor->Acceleration() > 0)) return;
    float towards = _movementcontroller->CurrentDestination() - _movementcontroller->CurrentPos();
    double v = _motor->CurrentSpeed();
    if (!(v > 0)) {
        // At rest the controller points the motor at the destination when it starts it.
        _distance = std::abs(towards);
        PlanRamp(_distance);
        return;
    }
    // The distance ahead in the direction of travel: negative when the destination lies behind.
    _distance = _motor->Direction() == MotorDirection::Backwards ? -towards : towards;
    // Braking from speed 2 at 1 takes a distance of 2, so a destination 1.5 ahead would be
    // overrun. A destination behind has a negative distance and always ends up here.
    if (_motor->DistanceToStop() > _distance) {
        _motor->Stop();
        AddJob(Engine::MakeJob<MotorController::WaitForMotorStoppedJob>(_motor));
        auto again = Engine::MakeJob<AcceleratingMovementJob>(_ctxt, _movementcontroller);
        // A weak reference, so the job does not keep itself alive.
        again->_deferredself = again;
        AddJob(again);
        return;
    }
    if (_motor->FullSpeed()) {
        double t = _motor->RemainingAccelerationTimeToStopAfterDistance(_distance);
        _timetostartdecelerating = t;
        // At the target speed the motor reports 0, as there is nothing left to accelerate. The
        // cruise step then works out how long to hold that speed.
        if (t < cruiseprecision) {
            AddJob(CruiseStep());
        } else {
            AddJob(Engine::MakeJob<Engine::DelayJob>(_ctxt, t));
        }
        QueueStopAndWait();
        return;
    }
    // The destination changed while the motor was still changing speed: plan from the speed it has now.
    if (v < _motor->Speed()) {
        // A motor braking to rest would go on slowing while the plan counts on a ramp up, so it
        // has to be started again first.
        if (dynamic_cast<MotorController::StoppingMotorState*>(_motor->CurrentState().get()) != nullptr) {
            _motor->Start();
        }
        PlanRamp(_distance);
        return;
    }
    double settle = _motor->RemainingDecelerationTime();
    // The motor needs room to slow to the target speed and then to stop from it. From 3 to 2 at
    // rate 1 that is 2.5 + 2 = 4.5; with 5 ahead, the remaining 0.5 is cruised in 0.25.
    if (_motor->RemainingDecelerationDistance() + _motor->MaxDistanceToStop() <= _distance) {
        _timetoaccelerate = settle;
        AddJob(Engine::MakeJob<Engine::DelayJob>(_ctxt, settle));
        AddJob(CruiseStep());
        QueueStopAndWait();
        return;
    }
    // Too fast to settle at the target speed first: come to rest short of it and move on from there.
    _motor->Stop();
    AddJob(Engine::MakeJob<MotorController::WaitForMotorStoppedJob>(_motor));
    auto again = Engine::MakeJob<AcceleratingMovementJob>(_ctxt, _movementcontroller);
    again->_deferredself = again;
    AddJob(again);
}

void AcceleratingMovementJob::PlanRamp(double distance) {
    // Without room for a full ramp up and down, the motor brakes before it reaches the target
    // speed. With target 2 and both rates 1, a full ramp pair needs 4. A distance of 1 means
    // braking after 1 at speed 1; a distance of 6 means 2 of acceleration, 1 of cruising, then
    // braking.
    if (_motor->RemainingAccelerationDistance() + _motor->MaxDistanceToStop() > distance) {
        double t = _motor->RemainingAccelerationTimeToStopAfterDistance(distance);
        _timetostartdecelerating = t;
        AddJob(Engine::MakeJob<Engine::DelayJob>(_ctxt, t));
        QueueStopAndWait();
        return;
    }
    double t = _motor->RemainingAccelerationTime();
    _timetoaccelerate = t;
    AddJob(Engine::MakeJob<Engine::DelayJob>(_ctxt, t));
    AddJob(CruiseStep());
    QueueStopAndWait();
}

void AcceleratingMovementJob::QueueStopAndWait() {
    AddJob(StopStep());
    AddJob(Engine::MakeJob<MotorController::WaitForMotorStoppedJob>(_motor));
}

std::shared_ptr<Engine::IJob> AcceleratingMovementJob::StopStep() {
    auto motor = _motor;
    return Engine::MakeJob<Engine::ActionJob>(_ctxt, [motor] { motor->Stop(); });
}

// Measures the remaining distance when the step runs, not when it was planned, so errors from the
// ramp are absorbed by the cruise time. The delay has to go ahead of the stop already in the
// queue. The controller may be gone by then, hence the check.
std::shared_ptr<Engine::IJob> AcceleratingMovementJob::CruiseStep() {
    return Engine::MakeJob<Engine::ActionJob>(_ctxt, [this] {
        if (!ControllerAlive()) return;
        double remaining = std::abs(static_cast<double>(_movementcontroller->CurrentDestination() -
                                                        _movementcontroller->CurrentPos()));
        double c = (remaining - _motor->DistanceToStop()) / _motor->Speed();
        _timetostartdecelerating = c;
        InsertJob(Engine::MakeJob<Engine::DelayJob>(_ctxt, c));
    });
}

void AcceleratingMovementJob::Finish() {
    if (!_preempted && _reachdestJob && _ctxt != nullptr && _ctxt->Engine())
        _ctxt->Engine()->InvokeJob(_reachdestJob);
    CombinedJobController::Finish();
}

void AcceleratingMovementJob::Preempt() {
    // Set before anything else, so that a later Execute or Finish neither plans nor reports an
    // arrival.
    _preempted = true;
    std::shared_ptr<Engine::IJob> current;
    {
        std::lock_guard guard(cjlock);
        jobqueue.clear();
        current = currentJob;
    }
    // Called without the lock held, since the running step may come back to this job's queue.
    // Afterwards currentJob is cleared only if it is still the same step.
    if (auto* preemptable = dynamic_cast<Engine::IPreemptableJob*>(current.get())) preemptable->Preempt();
    {
        std::lock_guard guard(cjlock);
        if (currentJob == current) currentJob.reset();
    }
    JobPreempted.Raise(*this);
    Dispose();
}

}  // namespace Zyvo::Simulator::MovementContoller
