/*
 * Drives a float position with a motor from the factory, in one of two ways. With a plain motor,
 * clock steps add the travelled distance, and a job scheduled for the estimated arrival checks
 * that the destination was reached. With an accelerating motor, an AcceleratingMovementJob is
 * scheduled instead and at most one such plan is current. Changes of position or destination come
 * in through the base class, which calls ScheduleEstimatedNextChange() while the controller is
 * enabled and not yet there.
 */
#include "simulation/flow/SimpleFloatMovementController.hpp"

#include <cmath>

#include "core/TextForm.hpp"
#include "simulation/flow/AcceleratingMovementJob.hpp"
#include "simulation/flow/MotorFactory.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/MakeJob.hpp"

namespace Zyvo::Simulator::MovementController {

SimpleFloatMovementController::SimpleFloatMovementController(Engine::SimContext* context,
                                                             const std::string& motortype)
    : SimpleMovementController<float>(context) {
    SetTolerance(0.001f);
    _motor = MotorController::MotorFactory::instance()->Create(context, motortype);
    // Both pointers share one motor. This one is null for a motor that cannot accelerate, and that
    // selects the way of scheduling.
    _accmotor = std::dynamic_pointer_cast<MotorController::IAcceleratingMotor>(_motor);
    if (_accmotor) _acceleration = static_cast<float>(_accmotor->Acceleration());
}

namespace {
constexpr const char* MovementTag = "SimpleFloatMovementController.MovementFinished";
}

// The qualified call names the version that runs, since virtual calls in a destructor do not reach
// further derived classes.
SimpleFloatMovementController::~SimpleFloatMovementController() { SimpleFloatMovementController::Dispose(); }

void SimpleFloatMovementController::Dispose() {
    DropMovementJob(false);
    SimpleMovementController<float>::Dispose();
}

void SimpleFloatMovementController::DropMovementJob(bool preempt) {
    // The member is emptied before anything else runs, so code called back from Preempt() finds no
    // current plan.
    std::shared_ptr<MovementContoller::AcceleratingMovementJob> job = std::move(_movementjob);
    _movementjob = nullptr;
    if (!job) return;
    // The handler goes before Preempt(), so dropping a plan does not count as its finish and
    // trigger an arrival check.
    job->JobFinished.Remove(this, MovementTag);
    _finishedjob = job;
    if (preempt) job->Preempt();
}

void SimpleFloatMovementController::HandleDestinationChange() {
    // The plan was made for the old destination; with it gone, HandlePosChange() can lead to a new
    // one.
    if (_accmotor && _movementjob) DropMovementJob(true);
    HandlePosChange();
}

void SimpleFloatMovementController::SetTolerance(float value) {
    _tolerance = value;
    // The encoded tolerance must follow the plain one, because CheckReachedDestination() uses it
    // whenever an encoder is set.
    if (_distencoder) _encodedtolerance = _distencoder->EncoderValueOfFloat(value);
}

float SimpleFloatMovementController::Speed() const { return static_cast<float>(_motor->Speed()); }

void SimpleFloatMovementController::SetSpeed(float value) { _motor->SetSpeed(static_cast<double>(value)); }

void SimpleFloatMovementController::SetAcceleration(float value) {
    // Without an accelerating motor the value is ignored and Acceleration() stays 0.
    if (!_accmotor) return;
    _acceleration = value;
    _accmotor->SetAcceleration(static_cast<double>(value));
}

float SimpleFloatMovementController::RemainingDistance() const {
    return std::abs(_currentpos - _currentdest);
}

std::int16_t SimpleFloatMovementController::DetermineSpeedSign() const {
    if (_currentpos < _currentdest) return 1;
    if (_currentpos == _currentdest) return 0;
    return -1;
}

void SimpleFloatMovementController::PrepareMotor() {
    // The motor drives towards the destination, also when it lies below the position.
    std::int16_t sign = DetermineSpeedSign();
    if (sign > 0) _motor->SetDirection(MotorController::MotorDirection::Forwards);
    if (sign < 0) _motor->SetDirection(MotorController::MotorDirection::Backwards);
}

bool SimpleFloatMovementController::CheckReachedDestination() {
    if (_distencoder) {
        SetReachedDestination(_encodeddest - _encodedtolerance <= _encodedpos &&
                              _encodedpos <= _encodeddest + _encodedtolerance);
    } else {
        SetReachedDestination(_currentdest - _tolerance <= _currentpos &&
                              _currentpos <= _currentdest + _tolerance);
    }
    return _atdest;
}

float SimpleFloatMovementController::CalculateDeltaPos(double deltatime) {
    if (!_motor) return 0;
    return static_cast<float>(_motor->DeltaDistance(deltatime));
}

void SimpleFloatMovementController::Step(double deltatime) {
    // A step without movement ends in SetCurrentPos(), which ignores an unchanged value.
    SetCurrentPos(CurrentPos() + CalculateDeltaPos(deltatime));
}

void SimpleFloatMovementController::CheckScheduledDestinationReachedEvent(float destination) {
    if (Utils::Environment::DebugEnabled()) {
        Utils::Environment::CurrentEnvironment()->DebugLog(
            "In CheckScheduledDestinationReachedEvent for destination " +
            Zyvo::ToText(static_cast<double>(destination)));
    }
    CheckMissedArrival(destination);
}

void SimpleFloatMovementController::ScheduleEstimatedNextChange() {
    if (!_motor) return;
    if (_accmotor) {
        // A current plan already covers the way to the destination, so position changes during it
        // schedule nothing further.
        if (_movementjob || CheckReachedDestination()) return;
        // A running motor keeps its direction: the plan brakes and turns it when the destination lies behind.
        if (!_motor->Running()) {
            PrepareMotor();
            _motor->Start();
        }
        if (!_engine) return;
        _movementjob = Engine::MakeJob<MovementContoller::AcceleratingMovementJob>(_context, this);
        _movementjob->JobFinished.Add(this, MovementTag, [this](Engine::IJob& job) {
            // Only the plan that is still current is dropped; DropMovementJob() keeps it alive
            // because this handler runs from inside the job.
            if (&job == _movementjob.get()) DropMovementJob(false);
            CheckReachedDestination();
        });
        _engine->ScheduleJobAfter(_movementjob, 0);
        return;
    }
    PrepareMotor();
    ScheduleEstimatedNextChangeForDestination(RemainingDistance());
}

void SimpleFloatMovementController::ScheduleEstimatedNextChangeForDestination(float distance) {
    if (!_engine) return;
    double now = _engine->SimulatedTime();
    // Travel time at constant speed: distance 10 at speed 2 takes 5, so from time 5 the arrival is
    // due at 10.
    double after = std::abs(static_cast<double>(distance) / _motor->Speed());
    // The job is scheduled at the instant rounded to single precision, while NextActionTime ends
    // up with the unrounded sum.
    double at = static_cast<double>(static_cast<float>(now + after));
    if (NextActionTime != at) {
        NextActionTime = at;
        if (destinationjob) {
            // An earlier check is preempted in either branch, so just the newest one still acts
            // when its time comes.
            destinationjob->Preempt();
        } else if (Utils::Environment::DebugEnabled()) {
            Utils::Environment::CurrentEnvironment()->DebugLog(
                "SimpleFloatMovement_ScheduleEstimatedNextChangeForDestination at " + Zyvo::ToText(now) +
                " after " + Zyvo::ToText(after) + "will be executed at " + Zyvo::ToText(at));
        }
    } else if (destinationjob) {
        destinationjob->Preempt();
    }
    // The job remembers the destination as it is now, and is kept so that an arrival or a new
    // estimate can preempt it.
    destinationjob = std::make_shared<ReachDestinationJob<float>>(this, _currentdest);
    _engine->ScheduleJobAt(destinationjob, NextActionTime);
    NextActionTime = now + after;
}

}  // namespace Zyvo::Simulator::MovementController
