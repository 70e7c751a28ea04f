/*
 * Integrates a motor's speed lazily: UpdateSpeed and DeltaDistance catch up from _lastUpdateTime
 * to the engine's clock when called. Three remaining times tell which ramp runs (up to the target
 * speed, down to rest, or down to the target), and both methods follow the first positive one in
 * that order. Start, Stop and SetSpeed choose a ramp and schedule a check for its end, where the
 * speed is integrated and the state object evaluated. Since _lastUpdateTime is shared, an interval
 * is consumed once: distance asked after the speed at the same instant is 0.
 */
#include "simulation/flow/AcceleratingMotor.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::MotorController {

// A motor made during a run starts counting from the time it was made.
AcceleratingMotor::AcceleratingMotor(Engine::SimContext* context) : Motor(context) {
    _lastUpdateTime = Now();
}

AcceleratingMotor::AcceleratingMotor(std::string name, Engine::SimContext* context)
    : Motor(std::move(name), context) {
    _lastUpdateTime = Now();
}

// Gives 0 without a context or an engine, so for such a motor no time passes.
double AcceleratingMotor::Now() const {
    Engine::SimContext* context = Context();
    return context != nullptr && context->Engine() ? context->Engine()->SimulatedTime() : 0;
}

void AcceleratingMotor::ScheduleCheck(double delay) {
    Engine::SimContext* context = Context();
    if (context == nullptr || !context->Engine()) return;
    NextActionTime = Now() + delay;
    // The check holds the motor until it has run.
    std::shared_ptr<Model::SimEntity> self = weak_from_this().lock();
    auto job = Engine::MakeJob<Engine::ActionJob>(context, [this, self] { VerifyAccelerationFinished(); });
    context->Engine()->ScheduleJobAfter(job, delay);
}

// Checks are not cancelled when a new ramp replaces an old one. A leftover check then integrates
// part of the new ramp and evaluates the state early; the new ramp's own check still follows. The
// speed comes first because the state is judged by it.
void AcceleratingMotor::VerifyAccelerationFinished() {
    UpdateSpeed();
    _currentstate->UpdateState();
}

void AcceleratingMotor::UpdateSpeed() {
    Engine::SimContext* context = Context();
    if (context == nullptr || !context->Engine()) return;
    double now = Now();
    if (now == _lastUpdateTime) return;
    double dt = (now - _lastUpdateTime) * scale;
    bool stopped = false;
    // Ends a slow-down at exactly the target speed. A target of 0 counts as a stop, so the motor
    // then leaves the running state as well.
    auto settle = [&] {
        _currentSpeed = _speed;
        if (_speed == 0) stopped = true;
    };
    if (_remacctime > 0) {
        // At the end of the ramp the target is assigned, not added up, so no rounding error stays
        // in the speed. From 0 to 2 at 0.5 the ramp lasts 4: an update after 1 gives speed 0.5 and
        // 3 remaining, and one 3 later lands on 2 exactly.
        if (std::abs(dt - _remacctime) < timeprecision) {
            _currentSpeed = _speed;
            _remacctime = 0;
        } else {
            _currentSpeed += _acceleration * dt / scale;
            _remacctime = RemainingAccelerationTime();
        }
    } else if (_remstoptime > 0) {
        if (std::abs(dt - _remstoptime) < timeprecision) {
            _remstoptime = 0;
            _currentSpeed = 0;
            stopped = true;
        } else {
            _currentSpeed -= _deceleration * dt / scale;
            _remstoptime = TimeToStop();
        }
    } else if (_remdectime > 0) {
        if (std::abs(dt - _remdectime) < timeprecision) {
            _remdectime = 0;
            settle();
        } else {
            _currentSpeed -= _deceleration * dt / scale;
            _remdectime = RemainingDecelerationTime();
            // The remaining time also becomes 0 when the speed is within speedprecision of the
            // target, so the ramp is closed here too.
            if (_remdectime == 0) settle();
        }
    }
    // Up to date before the state is evaluated, which reads the speed again.
    _lastUpdateTime = now;
    if (stopped) SetRunning(false);
}

double AcceleratingMotor::DeltaDistance(double deltatime) {
    double now = Now();
    if (now == _lastUpdateTime) return 0;
    double elapsed = now - _lastUpdateTime;
    // The engine adds each interval to its clock before handing it out: allow for the rounding.
    if (std::abs(deltatime - elapsed) > 1e-9 * std::max(1.0, std::abs(now))) {
        throw ArgumentException("AcceleratingMotor : DeltaDistance called with wrong  deltatime");
    }
    double dt = elapsed * scale;
    double u = _currentSpeed;
    // Under constant acceleration the mean of the first and last speed gives the exact distance.
    // With speed 1, acceleration 2 and an interval of 0.5 the speed ends at 2, the mean is 1.5 and
    // the distance 0.75. Without a ramp the mean is the steady speed.
    double mean = u;
    bool stopped = false;
    if (_remacctime > 0) {
        if (std::abs(dt - _remacctime) < timeprecision) {
            mean = (u + _speed) / 2;
            _currentSpeed = _speed;
            _remacctime = 0;
        } else {
            _currentSpeed = u + _acceleration * dt / scale;
            _remacctime = RemainingAccelerationTime();
            mean = (u + _currentSpeed) / 2;
        }
    } else if (_remstoptime > 0) {
        if (std::abs(dt - _remstoptime) < timeprecision) {
            mean = u / 2;
            _currentSpeed = 0;
            _remstoptime = 0;
            stopped = true;
        } else {
            _currentSpeed = u - _deceleration * dt / scale;
            _remstoptime = TimeToStop();
            mean = (u + _currentSpeed) / 2;
        }
    } else if (_remdectime > 0) {
        if (std::abs(dt - _remdectime) < timeprecision) {
            mean = (u + _speed) / 2;
            _currentSpeed = _speed;
            _remdectime = 0;
        } else {
            _currentSpeed = u - _deceleration * dt / scale;
            _remdectime = RemainingDecelerationTime();
            mean = (u + _currentSpeed) / 2;
        }
    }
    _lastUpdateTime = now;
    if (stopped) SetRunning(false);
    if (mean == 0) return 0;
    return Sign() * mean * deltatime;
}

void AcceleratingMotor::Start() {
    SetRunning(true);
    double now = Now();
    _remacctime = RemainingAccelerationTime();
    if (_remacctime > 0) {
        OnAccelerating.Raise(*this);
        // One remaining time at most may stay positive, because the integration follows the first
        // it finds. Clearing _remstoptime also lets a start during braking cancel the stop.
        _remdectime = 0;
        _remstoptime = 0;
        _currentstate->Start();
        ScheduleCheck(_remacctime);
    }
    if (_currentSpeed > _speed) {
        _remdectime = RemainingDecelerationTime();
        if (_remdectime > 0) {
            OnDecelerating.Raise(*this);
            _remacctime = 0;
            _remstoptime = 0;
            _currentstate->Start();
            ScheduleCheck(_remdectime);
        }
    }
    // Time that passed before the start must not count as ramp time, so the next update integrates
    // from here.
    _lastUpdateTime = now;
}

// Brakes from _currentSpeed as last integrated, so the speed must be up to date when this is
// called. Speed 2 with deceleration 0.5 gives a ramp of 4. At rest, or without a deceleration, the
// time is 0 and neither the state nor the schedule is touched.
void AcceleratingMotor::Stop() {
    _lastUpdateTime = Now();
    _remacctime = 0;
    _remdectime = 0;
    _remstoptime = TimeToStop();
    if (_remstoptime > 0) {
        _currentstate->Stop();
        ScheduleCheck(_remstoptime);
    }
}

// Answers from the kind of state object in place, not by comparing speeds, so it changes when the
// state does.
bool AcceleratingMotor::FullSpeed() {
    return dynamic_cast<FullSpeedMotorState*>(_currentstate.get()) != nullptr;
}

void AcceleratingMotor::SetSpeed(double value) {
    if (value == _speed) return;
    _speed = value;
    // A motor that is not running just keeps the new target; Start builds the ramp from it.
    if (!_running) return;
    double now = Now();
    // A new target does not cancel a stop in progress: the motor goes on braking to rest.
    if (_remstoptime > 0) {
        _remstoptime = TimeToStop();
        _lastUpdateTime = now;
        return;
    }
    if (std::abs(_currentSpeed - value) < speedprecision) {
        _remacctime = 0;
        _remdectime = 0;
        _lastUpdateTime = now;
        return;
    }
    if (_currentSpeed < value) {
        _remdectime = 0;
        _remacctime = RemainingAccelerationTime();
        _lastUpdateTime = now;
        _currentstate->UpdateState();
        // The new ramp gets its end check too, so that it closes exactly.
        if (_remacctime > 0) ScheduleCheck(_remacctime);
    }
    // After the branch above this reads the same speed, because _lastUpdateTime is already now.
    // Otherwise it first integrates up to now, so that the slow-down is timed from the present
    // speed.
    if (CurrentSpeed() > _speed) {
        _remdectime = RemainingDecelerationTime();
        _remacctime = 0;
        _remstoptime = 0;
        _lastUpdateTime = now;
        _currentstate->UpdateState();
        if (_remdectime > 0) ScheduleCheck(_remdectime);
    }
}

// Reading the speed can change the motor: it integrates up to now and, when a stop ramp ends
// there, takes the motor out of running.
double AcceleratingMotor::CurrentSpeed() {
    UpdateSpeed();
    return _currentSpeed;
}

double AcceleratingMotor::TimeToStop() {
    // Written as a negation so that a NaN rate is caught along with zero and negative ones.
    // Callers read the 0 as having no ramp to run.
    if (!(_deceleration > 0)) return 0;
    return std::abs(_currentSpeed / _deceleration) * scale;
}

double AcceleratingMotor::RemainingAccelerationTime() {
    if (!(_acceleration > 0)) return 0;
    if (std::abs(_currentSpeed - _speed) < speedprecision) return 0;
    // The result is a magnitude and does not tell whether the target lies above or below the
    // current speed.
    return std::abs((_currentSpeed - _speed) / _acceleration) * scale;
}

double AcceleratingMotor::RemainingDecelerationTime() {
    if (!(_deceleration > 0)) return 0;
    if (std::abs(_currentSpeed - _speed) < speedprecision) return 0;
    return std::abs((_currentSpeed - _speed) / _deceleration) * scale;
}

double AcceleratingMotor::RemainingAccelerationDistance() {
    if (!(_acceleration > 0)) return 0;
    double t = RemainingAccelerationTime();
    // Distance is v·t + a·t²/2: from speed 1 to 3 at acceleration 1, t is 2 and the distance 2 + 2
    // = 4.
    return std::abs(t * _currentSpeed + t * t * _acceleration / 2);
}

double AcceleratingMotor::RemainingDecelerationDistance() {
    if (!(_deceleration > 0)) return 0;
    double t = RemainingDecelerationTime();
    return std::abs(t * _currentSpeed - t * t * _deceleration / 2);
}

double AcceleratingMotor::DistanceToStop() {
    if (!(_deceleration > 0)) return 0;
    return _currentSpeed * _currentSpeed / (2 * _deceleration);
}

// This and the next three methods work from the target speed, not the current one, so they
// describe a full ramp between rest and that speed.
double AcceleratingMotor::MaxTimeToStop() { return _deceleration > 0 ? std::abs(_speed / _deceleration) : 0; }

double AcceleratingMotor::MaxDistanceToStop() {
    return _deceleration > 0 ? _speed * _speed / (2 * _deceleration) : 0;
}

double AcceleratingMotor::MaxTimeToStart() {
    return _acceleration > 0 ? std::abs(_speed / _acceleration) : 0;
}

double AcceleratingMotor::MaxDistanceToStart() {
    return _acceleration > 0 ? _speed * _speed / (2 * _acceleration) : 0;
}

double AcceleratingMotor::PeakSpeedToAccelerateDecelerateOverDistance(double distance, double startspeed,
                                                                      double endspeed) const {
    // Solves distance = (p² - start²) / 2a + (p² - end²) / 2a for the peak p. The same rate serves
    // both halves, so the result holds when braking is as strong as accelerating. From rest to
    // rest over 4 at rate 1 the peak is 2, with 2 covered on each side.
    return std::sqrt((startspeed * startspeed + endspeed * endspeed) / 2 + _acceleration * distance);
}

double AcceleratingMotor::RemainingAccelerationTimeToStopAfterDistance(double distance) {
    if (!(_acceleration > 0)) return 0;
    if (std::abs(_currentSpeed - _speed) < speedprecision) return 0;
    // The peak is capped at the target speed, so over a long distance this is simply the time to
    // reach that speed.
    double peak = std::min(_speed, PeakSpeedToAccelerateDecelerateOverDistance(distance, _currentSpeed, 0));
    return std::abs((_currentSpeed - peak) / _acceleration);
}

double AcceleratingMotor::TimeForDistanceFromCurrentSpeed(double dist) {
    double r = RemainingAccelerationDistance();
    // Inside the ramp this solves v·t + a·t²/2 = dist; beyond it the rest is covered at the target
    // speed, which must not be 0. From rest with acceleration 1 and target 2 the ramp covers 2: a
    // distance of 0.5 takes 1, and 6 takes 2 + 4 / 2 = 4.
    if (dist < r) {
        return std::abs(
            (std::sqrt(std::abs(_currentSpeed * _currentSpeed + 2 * _acceleration * dist)) - _currentSpeed) /
            _acceleration);
    }
    return RemainingAccelerationTime() + (dist - r) / _speed;
}

bool AcceleratingMotor::Starting() const {
    return dynamic_cast<StartingMotorState*>(_currentstate.get()) != nullptr;
}

bool AcceleratingMotor::Stopping() const {
    return dynamic_cast<StoppingMotorState*>(_currentstate.get()) != nullptr;
}

void AcceleratingMotor::CheckScheduledStartDeceleratingEvent() {
    if (!Stopping())
        throw ArgumentException("In CheckScheduledStartDeceleratingEvent motor should be stopping");
}

void AcceleratingMotor::CheckScheduledSpeedReachedEvent(double scheduledspeed) {
    double current = CurrentSpeed();
    // The equality test comes first because two equal infinite speeds differ by NaN, which would
    // fail the second test.
    if (current == scheduledspeed || std::abs(current - scheduledspeed) < speedprecision) return;
    throw ArgumentException("CheckScheduledSpeedReachedEvent should be at speed " +
                            Zyvo::ToText(scheduledspeed) + " but is at " + Zyvo::ToText(current));
}

}  // namespace Zyvo::Simulator::MotorController
