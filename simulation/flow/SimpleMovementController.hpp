/*
 * Provides the shared logic of a controller that moves one coordinate towards a destination,
 * together with the job that checks its arrival. The engine's clock calls Step(), a derived class
 * turns that into SetCurrentPos(), and HandlePosChange() then tests for arrival, starts the motor,
 * schedules the next check and reports the new position. SetReachedDestination() is the one place
 * where the arrival state changes, so stopping, restarting and reporting hang on it. Raw and
 * encoded values are kept side by side, and arrival is judged on the encoded ones while an encoder
 * is set.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/flow/DistanceEncoders.hpp"
#include "simulation/flow/IMotor.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::MovementController {

template <class T>
class SimpleMovementController;

// Checks at the scheduled instant that the controller reached the destination; corrects it otherwise.
// It refers to its controller weakly: a controller that is gone is not checked.
template <class T>
class ReachDestinationJob : public virtual Engine::IPreemptableJob {
public:
    // A null controller leaves the token empty, which counts as expired, so the job then raises
    // its events without checking anything.
    ReachDestinationJob(SimpleMovementController<T>* controller, T destination)
        : _movementcontroller(controller),
          _alive(controller != nullptr ? controller->AliveToken() : nullptr),
          destination(destination) {}

    void Execute() override {
        // Preempt() has already raised JobFinished, so a preempted job that still comes due does
        // nothing.
        if (preempted) return;
        JobStarted.Raise(*this);
        // The raw pointer may be followed only while the token lives, and the token goes with the
        // controller.
        if (_movementcontroller != nullptr && !_alive.expired()) {
            _movementcontroller->CheckScheduledDestinationReachedEvent(destination);
        }
        JobFinished.Raise(*this);
    }
    // Only sets the flag and raises the events; the job is not taken out of the engine's schedule
    // here.
    void Preempt() override {
        preempted = true;
        JobPreempted.Raise(*this);
        JobFinished.Raise(*this);
    }
    void Dispose() override {}
    std::string ToString() const override { return "ReachDestinationJob "; }

    T Destination() const { return destination; }
    void SetDestination(T value) { destination = value; }

private:
    SimpleMovementController<T>* _movementcontroller;
    std::weak_ptr<int> _alive;
    bool preempted = false;
    T destination;
};

// Moves one coordinate towards a destination with a motor, following the engine's clock.
template <class T>
class SimpleMovementController {
public:
    // Without a context there is no engine, and Step() is then not driven by the clock. The
    // handler calls Step() virtually, so a derived override runs on each clock change.
    explicit SimpleMovementController(Engine::SimContext* context)
        : _distencoder(std::make_shared<Util::Calc::DummyDistanceEncoder<T>>()),
          _context(context),
          _engine(context != nullptr ? context->Engine() : nullptr) {
        if (_engine)
            _engine->OnTimeChanged.Add(this, ClockTag, [this](double deltatime) { Step(deltatime); });
    }
    // The clock handler holds this object's address, so a copy would not be registered with the
    // clock.
    SimpleMovementController(const SimpleMovementController&) = delete;
    SimpleMovementController& operator=(const SimpleMovementController&) = delete;
    // Only this class's Dispose() runs here, so a derived class with more to release must do so in
    // its own destructor.
    virtual ~SimpleMovementController() { Dispose(); }

    // Stops following the clock.
    virtual void Dispose() {
        if (_engine) _engine->OnTimeChanged.Remove(this, ClockTag);
    }

    // Nothing is raised when the position is already the initial one, since SetCurrentPos()
    // ignores equal values.
    virtual void Reset() { SetCurrentPos(_initialpos); }
    virtual bool CheckReachedDestination() {
        // Arrival here means exact equality; a derived class can widen it to a tolerance.
        SetReachedDestination(_distencoder ? _encodeddest == _encodedpos : _currentdest == _currentpos);
        return _atdest;
    }
    virtual void CallDestinationReached() { OnDestinationReached.Raise(*this); }
    virtual void HandlePosChange() {
        // While disabled, a change of position is only reported: no arrival test, motor start or
        // scheduling takes place. When enabled, an arrival is reported before the position change
        // that caused it.
        if (_enabled && !CheckReachedDestination()) {
            if (_motor && !_motor->Running()) {
                // The direction has to be set before the motor starts.
                PrepareMotor();
                _motor->Start();
            }
            ScheduleEstimatedNextChange();
        }
        OnPositionChanged.Raise(*this);
    }
    virtual void ScheduleEstimatedNextChange() {}
    virtual void HandleDestinationChange() { HandlePosChange(); }
    // The distance is not applied here, so the position follows the clock only if a derived class
    // overrides this.
    virtual void Step(double deltatime) { CalculateDeltaPos(deltatime); }
    virtual T CalculateDeltaPos(double) { return T{}; }
    virtual void CheckScheduledDestinationReachedEvent(T destination) { CheckMissedArrival(destination); }

    virtual T CurrentDestination() const { return _currentdest; }
    virtual void SetCurrentDestination(T value) {
        if (value != _currentdest) {
            _currentdest = value;
            // Encoded before the change is handled, because the arrival test compares encoded
            // values.
            if (_distencoder) _encodeddest = _distencoder->EncoderValue(value);
            HandleDestinationChange();
        } else {
            // Setting the same destination again still runs the arrival test and scheduling when
            // enabled.
            HandlePosChange();
        }
    }
    virtual std::shared_ptr<Util::Calc::IDistanceEncoder<T>> PositionEncoder() const { return _distencoder; }
    // Encodes the current position and destination anew, so that both sides of the arrival test
    // use the same encoder. A null encoder switches the test to the raw values; no test is run
    // here.
    virtual void SetPositionEncoder(std::shared_ptr<Util::Calc::IDistanceEncoder<T>> encoder) {
        _distencoder = std::move(encoder);
        if (_distencoder) {
            _encodedpos = _distencoder->EncoderValue(_currentpos);
            _encodeddest = _distencoder->EncoderValue(_currentdest);
        }
    }
    virtual std::shared_ptr<MotorController::IMotor> Motor() const { return _motor; }
    virtual T CurrentPos() const { return _currentpos; }
    virtual void SetCurrentPos(T value) {
        // An unchanged position raises no event and schedules nothing.
        if (value == _currentpos) return;
        _currentpos = value;
        if (_distencoder) _encodedpos = _distencoder->EncoderValue(value);
        HandlePosChange();
    }
    virtual T InitialPosition() const { return _initialpos; }
    virtual void SetInitialPosition(T value) {
        if (value == _initialpos) return;
        _initialpos = value;
        if (_distencoder) _encodedinitialpos = _distencoder->EncoderValue(value);
        // A new initial position also moves the controller there at once.
        Reset();
    }
    virtual bool Enabled() const { return _enabled; }
    virtual void SetEnabled(bool value) {
        if (value == _enabled) return;
        _enabled = value;
        // Enabling acts on the present position straight away, while disabling only clears the
        // flag and leaves the motor and a pending check as they are.
        if (value) HandlePosChange();
    }
    virtual T Speed() const { return _speedValue; }
    virtual void SetSpeed(T value) { _speedValue = value; }
    bool StopAtDestination() const { return _stopatdestination; }
    void SetStopAtDestination(bool value) { _stopatdestination = value; }
    bool ReachedDestination() const { return _atdest; }
    // Turning true forgets (and preempts) the pending check, stops the motor when asked and reports the
    // arrival; turning false starts the motor again.
    void SetReachedDestination(bool value) {
        // An arrival is therefore reported once, not again on each further test at the
        // destination.
        if (value == _atdest) return;
        // Set before the calls below, so that a handler that tests again with the same result
        // returns at once.
        _atdest = value;
        if (value) {
            if (destinationjob) destinationjob->Preempt();
            // Cleared before the arrival is reported, so a check scheduled by a handler for a new
            // destination is kept.
            destinationjob = nullptr;
            if (_stopatdestination && _motor) _motor->Stop();
            CallDestinationReached();
        } else if (_motor && !_motor->Running()) {
            PrepareMotor();
            _motor->Start();
        }
    }
    Engine::SimContext* Context() const { return _context; }
    // Holders should keep it as a weak pointer, since a strong copy would make a destroyed
    // controller look alive.
    std::shared_ptr<int> AliveToken() const { return _alive; }

    Zyvo::Event<SimpleMovementController&> OnDestinationReached;
    Zyvo::Event<SimpleMovementController&> OnPositionChanged;

protected:
    // Together with the controller's address this identifies the clock handler, so adding and
    // removing must use the same tag.
    static constexpr const char* ClockTag = "SimpleMovementController.Step";

    // Before the motor starts: a hook for the direction of travel.
    virtual void PrepareMotor() {}
    // Places the controller on the destination if it is not there when the check comes due: at 9.5
    // with destination 10 it logs an error and sets 10. Without an environment the correction
    // happens unlogged.
    void CheckMissedArrival(T destination) {
        if (CheckReachedDestination()) return;
        if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
            env->ErrorLog("CheckScheduledDestinationReachedEvent should be at destination " +
                          Util::Collections::ItemText(destination) + " but is at " +
                          Util::Collections::ItemText(_currentpos));
        }
        SetCurrentPos(destination);
    }

    T _currentpos{};
    T _currentdest{};
    T _initialpos{};
    std::shared_ptr<Util::Calc::IDistanceEncoder<T>> _distencoder;
    std::shared_ptr<MotorController::IMotor> _motor;
    // These mirror the raw values and must be updated before any arrival test that follows a
    // change.
    T _encodedpos{};
    T _encodedinitialpos{};
    T _encodeddest{};
    bool _enabled = false;
    bool _stopatdestination = true;
    Engine::SimContext* _context;
    bool _atdest = false;
    std::shared_ptr<Engine::ISimEngine> _engine;
    // The pending arrival check, or null when there is none.
    std::shared_ptr<ReachDestinationJob<T>> destinationjob;
    T _speedValue{};

private:
    // The number is never read; only the lifetime of the token matters.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Zyvo::Simulator::MovementController
