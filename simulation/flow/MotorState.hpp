#pragma once

#include <memory>
#include <string>

namespace Zyvo::Simulator::MotorController {

class Motor;

// One state of a motor's state machine. Each transition replaces the motor's state with a new object.
class MotorState {
public:
    // 0.0001 at single precision.
    static constexpr double speedprecision = static_cast<double>(0.0001f);

    explicit MotorState(Motor* motor) : _motor(motor) {}
    virtual ~MotorState() = default;

    virtual void UpdateState() = 0;
    virtual void Start() { _started = true; }
    virtual void Stop() { _stopped = true; }
    // The qualified class name of the state.
    virtual std::string ToString() const;

    Motor* GetMotor() const { return _motor; }
    double PrevSpeed() const { return prevSpeed; }

protected:
    template <class S>
    void Enter();
    // Records and returns the motor's current speed.
    double Evaluate();
    void UpdateRamp();

    bool _started = false;
    bool _stopped = false;
    bool _accelerating = false;
    bool _decelerating = false;
    double prevSpeed = 0;
    Motor* _motor;
};

#define ZYVO_MOTOR_STATE(Name)                             \
    class Name : public MotorState {                       \
    public:                                                \
        explicit Name(Motor* motor) : MotorState(motor) {} \
        void UpdateState() override;                       \
        void Stop() override;                              \
    };

ZYVO_MOTOR_STATE(IdleMotorState)
ZYVO_MOTOR_STATE(StartingMotorState)
ZYVO_MOTOR_STATE(AcceleratingMotorState)
ZYVO_MOTOR_STATE(FullSpeedMotorState)
ZYVO_MOTOR_STATE(DeceleratingMotorState)
ZYVO_MOTOR_STATE(StoppingMotorState)
ZYVO_MOTOR_STATE(CreepSpeedMotorState)

#undef ZYVO_MOTOR_STATE

}  // namespace Zyvo::Simulator::MotorController
