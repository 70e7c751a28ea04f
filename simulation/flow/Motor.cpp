/*
 * Implements a motor that reaches its set speed at once, and the state objects that follow it. A
 * state's UpdateState reads the motor's speed, target and running flag and, where they call for
 * it, installs a successor through SetCurrentState, which raises OnStateChanged. The ramp states
 * matter for motors whose current speed changes gradually.
 */
#include "simulation/flow/Motor.hpp"

#include <cmath>

#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::MotorController {

Motor::Motor(Engine::SimContext* context)
    : SimEntity(context), _currentstate(std::make_shared<IdleMotorState>(this)) {}

Motor::Motor(std::string name, Engine::SimContext* context)
    : SimEntity(context, std::move(name)), _currentstate(std::make_shared<IdleMotorState>(this)) {}

// Treats the speed as constant over the step: with Sign() at -1, a speed of 2 and a time of 3 give
// -6.
double Motor::DeltaDistance(double deltatime) {
    if (!_running) return 0;
    return Sign() * _currentSpeed * deltatime;
}

void Motor::Start() {
    // Set before the running flag, because SetRunning lets the idle state compare speed and
    // target: equal values lead straight to full speed, a lower one to the starting state. On a
    // motor already running, this line just adopts a changed _speed.
    _currentSpeed = _speed;
    SetRunning(true);
}

void Motor::Stop() {
    _currentSpeed = 0;
    _running = false;
    Stopped();
}

bool Motor::FullSpeed() { return std::abs(_currentSpeed - _speed) < speedprecision; }

void Motor::SetRunning(bool value) {
    if (value == _running) return;
    // Written before UpdateState, since the states read Running(). Listeners therefore hear of the
    // state change before Started() or Stopped() runs.
    _running = value;
    _currentstate->UpdateState();
    if (value) {
        Started();
    } else {
        Stopped();
    }
}

void Motor::SetCurrentState(std::shared_ptr<MotorState> state) {
    if (state == _currentstate) return;
    std::shared_ptr<MotorState> previous = std::move(_currentstate);
    _currentstate = std::move(state);
    if (!OnStateChanged.Empty()) OnStateChanged.Raise(*this, MotorStateEventArgs(previous, _currentstate));
    // Enter is called from a method of the outgoing state, so that object must outlive this call.
    // Holding it until the next change prevents its destruction while its own code is still
    // running.
    _retired = std::move(previous);
}

// ---- states ------------------------------------------------------------------------------------------

std::string MotorState::ToString() const { return Utils::QualifiedTypeName(*this); }

// Makes a new object each time, and SetCurrentState compares pointers, so entering the same kind
// of state again still raises OnStateChanged.
template <class S>
void MotorState::Enter() {
    _motor->SetCurrentState(std::make_shared<S>(_motor));
}

// Also records the speed in prevSpeed, which is why states that ignore the result call it too.
double MotorState::Evaluate() {
    prevSpeed = _motor->CurrentSpeed();
    return prevSpeed;
}

namespace {
bool Near(double v, double target) { return std::abs(v - target) < MotorState::speedprecision; }
}  // namespace

void IdleMotorState::UpdateState() {
    double v = Evaluate();
    double target = _motor->Speed();
    // An idle motor stays idle while its speed is above the target, even when running.
    if (!_motor->Running() || v > target) return;
    if (v == target) {
        Enter<FullSpeedMotorState>();
    } else {
        Enter<StartingMotorState>();
    }
}
void IdleMotorState::Stop() { MotorState::Stop(); }

// Stays in place while the speed climbs, and changes to full speed once within speedprecision of
// the target.
void StartingMotorState::UpdateState() {
    double v = Evaluate();
    if (!_motor->Running()) {
        Enter<IdleMotorState>();
    } else if (Near(v, _motor->Speed())) {
        Enter<FullSpeedMotorState>();
    }
}
void StartingMotorState::Stop() {
    MotorState::Stop();
    Enter<StoppingMotorState>();
}

// Accelerating and decelerating states move alike: each replaces itself by the state the speed calls for.
void MotorState::UpdateRamp() {
    // With a target of 2, a speed of 1 leads to accelerating and 3 to decelerating. Closeness is
    // tested first, so small rounding differences count as full speed.
    double v = Evaluate();
    double target = _motor->Speed();
    if (!_motor->Running()) {
        Enter<IdleMotorState>();
    } else if (Near(v, target)) {
        Enter<FullSpeedMotorState>();
    } else if (v < target) {
        Enter<AcceleratingMotorState>();
    } else {
        Enter<DeceleratingMotorState>();
    }
}

void AcceleratingMotorState::UpdateState() { UpdateRamp(); }
void AcceleratingMotorState::Stop() {
    MotorState::Stop();
    Enter<StoppingMotorState>();
}

void FullSpeedMotorState::UpdateState() {
    double v = Evaluate();
    double target = _motor->Speed();
    if (v < target) {
        Enter<AcceleratingMotorState>();
    } else if (v > target) {
        Enter<DeceleratingMotorState>();
    }
}
void FullSpeedMotorState::Stop() {
    MotorState::Stop();
    Enter<StoppingMotorState>();
}

void DeceleratingMotorState::UpdateState() { UpdateRamp(); }
void DeceleratingMotorState::Stop() {
    MotorState::Stop();
    Enter<StoppingMotorState>();
}

// Speed plays no part in leaving this state: it ends when the running flag is cleared.
void StoppingMotorState::UpdateState() {
    Evaluate();
    if (!_motor->Running()) Enter<IdleMotorState>();
}
void StoppingMotorState::Stop() { MotorState::Stop(); }

void CreepSpeedMotorState::UpdateState() {
    Evaluate();
    if (!_motor->Running()) Enter<IdleMotorState>();
}
void CreepSpeedMotorState::Stop() { MotorState::Stop(); }

}  // namespace Zyvo::Simulator::MotorController
