/*
 * Runs motor checks and waits as jobs that can be preempted. A check finishes within Execute,
 * while the wait may end later, on the motor's OnStopped event or on Preempt.
 */
#include "simulation/flow/MotorJobs.hpp"

namespace Zyvo::Simulator::MotorController {

namespace {
constexpr const char* StoppedTag = "WaitForMotorStoppedJob.OnStopped";
}

void MotorCheckJob::Execute() {
    if (preempted) return;
    JobStarted.Raise(*this);
    if (HasTarget()) Check();
    JobFinished.Raise(*this);
}

void MotorCheckJob::Preempt() {
    preempted = true;
    JobPreempted.Raise(*this);
    JobFinished.Raise(*this);
}

void WaitForMotorStoppedJob::Execute() {
    if (preempted) {
        if (_motor) _motor->OnStopped.Remove(this, StoppedTag);
        return;
    }
    JobStarted.Raise(*this);
    // With a standing motor, a wait for OnStopped could last until after its next run.
    if (!_motor->Running()) {
        Finish();
        return;
    }
    _motor->OnStopped.Add(this, StoppedTag, [this](IMotor&) { MotorStopped(); });
}

void WaitForMotorStoppedJob::MotorStopped() {
    _motor->OnStopped.Remove(this, StoppedTag);
    Finish();
}

void WaitForMotorStoppedJob::Preempt() {
    preempted = true;
    JobPreempted.Raise(*this);
    Finish();
}

void WaitForMotorStoppedJob::Finish() {
    if (_finished) return;
    // Set before the event, so that a handler calling Preempt, or an OnStopped after a preemption,
    // does not raise JobFinished again.
    _finished = true;
    JobFinished.Raise(*this);
}

void WaitForMotorStoppedJob::Dispose() {
    if (_motor) _motor->OnStopped.RemoveAll(this);
}

}  // namespace Zyvo::Simulator::MotorController
