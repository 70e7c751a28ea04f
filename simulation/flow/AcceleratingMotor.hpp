#pragma once

#include <string>

#include "simulation/flow/Motor.hpp"

namespace Zyvo::Simulator::MotorController {

// A motor that ramps its speed with a constant acceleration and deceleration. It integrates its speed
// only when asked and schedules one check at the end of every ramp, so that the clock stops there.
class AcceleratingMotor : public Motor, public IAcceleratingMotor {
public:
    static constexpr int scale = 1;

    explicit AcceleratingMotor(Engine::SimContext* context);
    AcceleratingMotor(std::string name, Engine::SimContext* context);

    double DeltaDistance(double deltatime) override;
    void Start() override;
    void Stop() override;
    bool FullSpeed() override;
    double TimeForDistanceFromCurrentSpeed(double dist) override;
    void SetSpeed(double value) override;
    double CurrentSpeed() override;

    virtual void UpdateSpeed();
    double TimeToStop() override;
    double RemainingAccelerationTime() override;
    double RemainingDecelerationTime() override;
    double RemainingAccelerationTimeToStopAfterDistance(double distance) override;
    double RemainingAccelerationDistance() override;
    double RemainingDecelerationDistance() override;
    double DistanceToStop() override;
    double MaxTimeToStop() override;
    double MaxDistanceToStop() override;
    double MaxTimeToStart() override;
    double MaxDistanceToStart() override;
    double PeakSpeedToAccelerateDecelerateOverDistance(double distance, double startspeed,
                                                       double endspeed) const;
    void CheckScheduledStartDeceleratingEvent() override;
    void CheckScheduledSpeedReachedEvent(double scheduledspeed) override;
    virtual bool Starting() const;
    virtual bool Stopping() const;
    double Acceleration() const override { return _acceleration; }
    void SetAcceleration(double value) override { _acceleration = value; }
    double Deceleration() const override { return _deceleration; }
    void SetDeceleration(double value) override { _deceleration = value; }

    void VerifyAccelerationFinished();

protected:
    double Now() const;
    // Schedules VerifyAccelerationFinished at the end of the ramp that lasts delay seconds.
    void ScheduleCheck(double delay);

    double _acceleration = 0;
    double _deceleration = 0;
    double _lastUpdateTime = 0;
    double _remacctime = 0;
    double _remdectime = 0;
    double _remstoptime = 0;
};

}  // namespace Zyvo::Simulator::MotorController
