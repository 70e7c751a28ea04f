#pragma once

#include <memory>
#include <string>

#include "simulation/flow/IMotor.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::MotorController {

// A check run at a scheduled instant: nothing once preempted, else started, checked and finished.
class MotorCheckJob : public virtual Engine::IPreemptableJob {
public:
    void Execute() override;
    void Preempt() override;
    void Dispose() override {}

protected:
    virtual void Check() = 0;
    virtual bool HasTarget() const = 0;

    bool preempted = false;
};

// Checks that the motor runs at the scheduled speed.
class ReachPeakSpeedEventsJob : public MotorCheckJob {
public:
    ReachPeakSpeedEventsJob(std::shared_ptr<IAcceleratingMotor> motor, double peekspeed)
        : _motor(std::move(motor)), peekspeed(peekspeed) {}
    std::string ToString() const override {
        return "ReachPeakSpeedEventsJob " + (_motor ? _motor->Name() : "");
    }

protected:
    void Check() override { _motor->CheckScheduledSpeedReachedEvent(peekspeed); }
    bool HasTarget() const override { return _motor != nullptr; }

private:
    std::shared_ptr<IAcceleratingMotor> _motor;
    double peekspeed;
};

// Checks that the motor is stopping.
class StartDecleratingJob : public MotorCheckJob {
public:
    explicit StartDecleratingJob(std::shared_ptr<IAcceleratingMotor> motor) : _motor(std::move(motor)) {}
    std::string ToString() const override { return "StartDecleratingJob " + (_motor ? _motor->Name() : ""); }

protected:
    void Check() override { _motor->CheckScheduledStartDeceleratingEvent(); }
    bool HasTarget() const override { return _motor != nullptr; }

private:
    std::shared_ptr<IAcceleratingMotor> _motor;
};

// Finishes once the motor has stopped; at once when it does not run. It finishes once in every case.
class WaitForMotorStoppedJob : public virtual Engine::IPreemptableJob {
public:
    explicit WaitForMotorStoppedJob(std::shared_ptr<IAcceleratingMotor> motor) : _motor(std::move(motor)) {}
    ~WaitForMotorStoppedJob() override { Dispose(); }

    void Execute() override;
    void Preempt() override;
    void Dispose() override;
    std::string ToString() const override {
        return "WaitForMotorStoppedJob " + (_motor ? _motor->Name() : "");
    }

private:
    void Finish();
    void MotorStopped();

    std::shared_ptr<IAcceleratingMotor> _motor;
    bool preempted = false;
    bool _finished = false;
};

}  // namespace Zyvo::Simulator::MotorController
