/*
 * Defines how movement code talks to a motor: it asks for the distance covered in a time step,
 * sets speed and direction, and listens for starts, stops and state changes. Speed() is the target
 * and CurrentSpeed() the momentary value; the motor states compare the two to choose the next
 * state. The accelerating variant adds queries for the times and distances of speed ramps.
 */
#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::MotorController {

enum class MotorDirection : int { Forwards = 0, Backwards = 1 };

class MotorState;
class IMotor;

// The state a motor left and the one it entered.
struct MotorStateEventArgs {
    // Both pointers are taken by value and moved in, so the arguments share ownership of the
    // states and a handler may keep either one after the motor has moved on.
    MotorStateEventArgs(std::shared_ptr<MotorState> previous, std::shared_ptr<MotorState> current)
        : PreviousState(std::move(previous)), CurrentState(std::move(current)) {}
    std::shared_ptr<MotorState> PreviousState;
    std::shared_ptr<MotorState> CurrentState;
};

// The simulated drive of a movement controller: turns elapsed simulated time into distance.
class IMotor : public virtual Model::ISimEntity {
public:
    virtual double DeltaDistance(double deltatime) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Forward() = 0;
    virtual void Backward() = 0;
    virtual void SwitchDirection() = 0;
    // Not const, as with CurrentSpeed(): an implementation may bring its speed up to date while
    // answering.
    virtual bool FullSpeed() = 0;
    virtual bool StandStill() = 0;
    virtual double TimeForDistanceFromCurrentSpeed(double dist) = 0;
    virtual bool Running() const = 0;
    virtual MotorDirection Direction() const = 0;
    virtual void SetDirection(MotorDirection direction) = 0;
    virtual double Speed() const = 0;
    virtual void SetSpeed(double value) = 0;
    virtual double CurrentSpeed() = 0;
    virtual std::shared_ptr<MotorState> CurrentState() const = 0;

    Zyvo::Event<IMotor&> OnStarted;
    Zyvo::Event<IMotor&> OnStopped;
    Zyvo::Event<IMotor&, const MotorStateEventArgs&> OnStateChanged;
};

// Inherits IMotor virtually, so a class that combines this interface with another IMotor
// implementation has one IMotor part and thus one set of the start, stop and state events.
class IAcceleratingMotor : public virtual IMotor {
public:
    virtual double Acceleration() const = 0;
    virtual void SetAcceleration(double value) = 0;
    virtual double Deceleration() const = 0;
    virtual void SetDeceleration(double value) = 0;
    virtual double TimeToStop() = 0;
    virtual double RemainingAccelerationTime() = 0;
    virtual double MaxTimeToStop() = 0;
    virtual double MaxDistanceToStop() = 0;
    virtual double MaxTimeToStart() = 0;
    virtual double MaxDistanceToStart() = 0;
    virtual double RemainingAccelerationDistance() = 0;
    virtual double RemainingDecelerationTime() = 0;
    virtual double RemainingDecelerationDistance() = 0;
    virtual double DistanceToStop() = 0;
    virtual double RemainingAccelerationTimeToStopAfterDistance(double distance) = 0;
    virtual void CheckScheduledStartDeceleratingEvent() = 0;
    virtual void CheckScheduledSpeedReachedEvent(double scheduledspeed) = 0;

    // Passes the motor as plain IMotor, so the same handler can serve these events and OnStarted
    // or OnStopped.
    Zyvo::Event<IMotor&> OnAccelerating;
    Zyvo::Event<IMotor&> OnDecelerating;
    double NextActionTime = 0;
};

}  // namespace Zyvo::Simulator::MotorController
