/*
 * Combines several one-dimensional controllers into one that moves a point. A new destination is
 * split into components and passed down to the axes; their position and arrival events come back
 * up, where the full position is rebuilt and arrival is tested again. Two levels of flags, one per
 * axis and one for the whole, make each arrival raise its event once until the matching test fails
 * again. A derived class supplies the per-axis events.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/Vector2.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::MovementController {

// Every axis other than 0 means Y here, so N has to match the number of components in V.
inline double AxisComponent(const Mathematics::Vector2& v, int axis) { return axis == 0 ? v.X : v.Y; }
inline double AxisComponent(const Mathematics::Vector3& v, int axis) {
    return axis == 0 ? v.X : (axis == 1 ? v.Y : v.Z);
}
inline void SetAxisComponent(Mathematics::Vector2& v, int axis, double value) {
    (axis == 0 ? v.X : v.Y) = value;
}
inline void SetAxisComponent(Mathematics::Vector3& v, int axis, double value) {
    (axis == 0 ? v.X : (axis == 1 ? v.Y : v.Z)) = value;
}

// Drives a point of N components with one float controller per axis, each with its own motor. The axis
// controllers step themselves on the engine's clock and tell this controller; it splits destinations and
// reports arrival per axis and for the whole. Axis controllers are shared, not owned. I is the interface
// that is the sender of the events.
template <class I, class V, int N>
class MultiAxisMovementController : public I {
public:
    using Axis = std::shared_ptr<SimpleFloatMovementController>;

    explicit MultiAxisMovementController(Engine::SimContext* context) : _context(context) {}
    // The axis handlers capture this object's address, so a copy would hold the axes without being
    // subscribed to them.
    MultiAxisMovementController(const MultiAxisMovementController&) = delete;
    MultiAxisMovementController& operator=(const MultiAxisMovementController&) = delete;
    // Axis controllers are shared and may outlive this object; handlers left on them would call
    // into freed memory.
    ~MultiAxisMovementController() override {
        for (const Axis& axis : _axes) Unwatch(axis);
    }

    V InitialPosition() const override { return _initialposition; }
    // Also moves the point: Reset puts the current position at the new start. The axes get their
    // components first, so that their own resets can use them.
    void SetInitialPosition(V value) override {
        if (value == _initialposition) return;
        _initialposition = value;
        for (int i = 0; i < N; ++i) {
            if (_axes[i]) _axes[i]->SetInitialPosition(static_cast<float>(AxisComponent(value, i)));
        }
        Reset();
    }
    V CurrentPos() const override { return _currentpos; }
    virtual void SetCurrentPos(V value) {
        if (!(value == _currentpos)) _currentpos = value;
    }
    V CurrentDestination() const override { return _currentdest; }
    void SetCurrentDestination(V value) override { HandleDestinationChange(value); }
    virtual V PreviousDestination() const { return _previousdest; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override {
        if (value == enabled) return;
        enabled = value;
        if (value) HandleEnable();
    }
    bool ReachedDestination() const { return _atdest; }
    // Only the change from false to true raises the event; setting false silently arms it for the
    // next arrival.
    void SetReachedDestination(bool value) {
        if (value == _atdest) return;
        _atdest = value;
        if (value) CallDestinationReached();
    }
    // Kept for callers; the arrival tests use the axis controllers' own tolerances.
    double Tolerance() const { return _tolerance; }
    void SetTolerance(double value) { _tolerance = value; }
    Engine::SimContext* Context() const { return _context; }

    // Every axis in order, stopping at the first that is not there.
    bool CheckReachedDestination() override {
        // Since the loop stops early, an axis that has arrived doesn't report while one before it
        // is still moving: with X under way and Y there, Y's event waits for X. An unassigned axis
        // counts as not there, so the whole can't arrive until all are set.
        for (int i = 0; i < N; ++i) {
            if (!AtAxisDestination(i)) {
                _atdest = false;
                return false;
            }
        }
        SetReachedDestination(true);
        return true;
    }
    virtual void CallDestinationReached() { this->OnDestinationReached.Raise(*this); }
    virtual void Reset() {
        for (const Axis& axis : _axes) {
            if (axis) axis->Reset();
        }
        // Comes last so that the start position stands whatever the axes report while resetting.
        SetCurrentPos(_initialposition);
    }
    // Asks every axis motor for its distance; an accelerating motor consumes the interval doing so.
    V CalculateDeltaPos(double deltatime) override {
        V delta{};
        for (int i = 0; i < N; ++i) {
            if (_axes[i])
                SetAxisComponent(delta, i, static_cast<double>(_axes[i]->CalculateDeltaPos(deltatime)));
        }
        return delta;
    }
    // Returns the distance without storing it; the current position follows from the axes' events
    // in AxisMoved.
    virtual V Step(double deltatime) { return CalculateDeltaPos(deltatime); }

protected:
    virtual Zyvo::Event<I&>& AxisDestinationReached(int axis) = 0;

    Axis GetAxis(int axis) const { return _axes[axis]; }
    void SetAxis(int axis, Axis controller) {
        // Assigning the same controller again would otherwise drop and renew its subscriptions for
        // nothing. Null is allowed and leaves the axis empty.
        if (controller == _axes[axis]) return;
        Unwatch(_axes[axis]);
        _axes[axis] = std::move(controller);
        if (!_axes[axis]) return;
        // The owner and tag together identify the handler, and Unwatch has to pass the same pair
        // to remove it.
        _axes[axis]->OnDestinationReached.Add(
            this, ReachedTag, [this](SimpleMovementController<float>&) { CheckReachedDestination(); });
        _axes[axis]->OnPositionChanged.Add(this, MovedTag,
                                           [this](SimpleMovementController<float>&) { AxisMoved(); });
    }

    // The axis test raises the axis's own event once per arrival.
    bool AtAxisDestination(int axis) {
        if (!_axes[axis]) return false;
        if (!_axes[axis]->CheckReachedDestination()) {
            _ataxis[axis] = false;
            return false;
        }
        if (_ataxis[axis]) return true;
        // Set before the event is raised, so a handler that runs the arrival test again doesn't
        // raise it a second time.
        _ataxis[axis] = true;
        AxisDestinationReached(axis).Raise(*this);
        return true;
    }

    // Equal components give -1 too: from 2 to 5 the sign is 1, from 5 to 5 it is -1.
    std::int16_t DetermineSpeedSign(int axis) const {
        return AxisComponent(_currentpos, axis) < AxisComponent(_currentdest, axis) ? 1 : -1;
    }

    void HandleDestinationChange(V value) {
        if (value == _currentdest) {
            CheckReachedDestination();
            return;
        }
        // Measured from the old destination, not from the current position. Going from (0, 0) to
        // (5, 0) passes 5 to axis 0 and leaves axis 1 alone.
        V change = value - _currentdest;
        _previousdest = _currentdest;
        // Stored before the axes are told, so handlers that run during those calls already see the
        // new destination.
        _currentdest = value;
        for (int i = 0; i < N; ++i) {
            if (AxisComponent(change, i) != 0 && _axes[i]) {
                _axes[i]->SetCurrentDestination(static_cast<float>(AxisComponent(value, i)));
            }
        }
    }

    void HandleEnable() {
        for (const Axis& axis : _axes) {
            if (axis) axis->SetEnabled(true);
        }
    }

    V _initialposition{};
    V _currentpos{};
    V _currentdest{};
    V _previousdest{};
    bool enabled = false;
    bool _atdest = false;
    double _tolerance = 0.001;
    Engine::SimContext* _context;

private:
    static constexpr const char* ReachedTag = "MultiAxisMovementController.AxisReached";
    static constexpr const char* MovedTag = "MultiAxisMovementController.AxisMoved";

    void Unwatch(const Axis& axis) {
        if (!axis) return;
        axis->OnDestinationReached.Remove(this, ReachedTag);
        axis->OnPositionChanged.Remove(this, MovedTag);
    }

    // A position needs every axis; until all are assigned only the arrival test runs.
    void AxisMoved() {
        V position{};
        bool complete = true;
        for (int i = 0; i < N; ++i) {
            if (_axes[i]) {
                // All axes are read, not just the one that moved, so the position is rebuilt as a
                // whole.
                SetAxisComponent(position, i, static_cast<double>(_axes[i]->CurrentPos()));
            } else {
                complete = false;
            }
        }
        if (complete) SetCurrentPos(position);
        // Follows the position update so that arrival handlers find the new position.
        CheckReachedDestination();
    }

    std::array<Axis, N> _axes{};
    // True from an axis's arrival event until its test next fails.
    std::array<bool, N> _ataxis{};
};

}  // namespace Zyvo::Simulator::MovementController
