/*
 * Keeps a motor's target speed, current speed, direction and running flag behind the IMotor
 * interface, together with the MotorState object that each transition replaces. Setting the speed
 * or the direction only stores a value; a change of the running flag goes through SetRunning.
 * Started and Stopped raise the matching event with the motor itself as argument. Subclasses share
 * the protected fields and can override the virtual methods.
 */
#pragma once

#include <memory>
#include <string>

#include "simulation/flow/IMotor.hpp"
#include "simulation/flow/MotorState.hpp"
#include "simulation/kernel/SimEntity.hpp"

namespace Zyvo::Simulator::MotorController {

// The fixed-speed motor: at its target speed when started, at 0 when stopped.
class Motor : public Model::SimEntity, public virtual IMotor {
public:
    static constexpr double speedprecision = 0.0001;
    static constexpr double timeprecision = 0.0001;

    explicit Motor(Engine::SimContext* context);
    Motor(std::string name, Engine::SimContext* context);

    double DeltaDistance(double deltatime) override;
    virtual void Started() { OnStarted.Raise(*this); }
    virtual void Stopped() { OnStopped.Raise(*this); }
    void Start() override;
    void Stop() override;
    void Forward() override { _direction = MotorDirection::Forwards; }
    void Backward() override { _direction = MotorDirection::Backwards; }
    void SwitchDirection() override {
        _direction =
            _direction == MotorDirection::Forwards ? MotorDirection::Backwards : MotorDirection::Forwards;
    }
    bool FullSpeed() override;
    // Compares with exactly 0, without speedprecision: a motor at 0.00005 does not count as
    // standing still.
    bool StandStill() override { return CurrentSpeed() == 0; }
    // Divides by the target speed, not the current one: distance 6 at speed 2 gives 3, even before
    // the motor has started.
    double TimeForDistanceFromCurrentSpeed(double dist) override { return dist / _speed; }
    double Speed() const override { return _speed; }
    void SetSpeed(double value) override { _speed = value; }
    double CurrentSpeed() override { return _currentSpeed; }
    bool Running() const override { return _running; }
    // On a change: stores it, evaluates the state, then raises OnStarted or OnStopped.
    virtual void SetRunning(bool value);
    MotorDirection Direction() const override { return _direction; }
    void SetDirection(MotorDirection direction) override { _direction = direction; }
    std::shared_ptr<MotorState> CurrentState() const override { return _currentstate; }
    virtual void SetCurrentState(std::shared_ptr<MotorState> state);

protected:
    // A factor for the direction: with Backwards, 1.5 times it becomes -1.5.
    double Sign() const { return _direction == MotorDirection::Backwards ? -1.0 : 1.0; }

    bool _running = false;
    double _currentSpeed = 0;
    double _speed = 0;
    MotorDirection _direction = MotorDirection::Forwards;
    std::shared_ptr<MotorState> _currentstate;

private:
    // The state just replaced: its own code may still be running.
    std::shared_ptr<MotorState> _retired;
};

}  // namespace Zyvo::Simulator::MotorController
