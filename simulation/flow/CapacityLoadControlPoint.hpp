#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "simulation/flow/LoadControlPoint.hpp"

namespace Zyvo::Simulator::Model {

// A point that holds several loads, oldest first, up to its capacity.
class CapacityLoadControlPoint : public LoadControlPoint {
public:
    explicit CapacityLoadControlPoint(Engine::SimContext* context) : CapacityLoadControlPoint(context, 1) {}
    CapacityLoadControlPoint(Engine::SimContext* context, std::int32_t capacity)
        : LoadControlPoint(context), _capacity(capacity), _remainingcapacity(capacity) {}

    void Reset() override;
    void Accepts(const std::shared_ptr<Load::ILoad>& load) override;
    // Room left; a point over its capacity (after the capacity was lowered) admits nothing.
    bool FilterOccupied(const std::shared_ptr<Load::ILoad>& load) override;
    bool RemoveLoad(const std::shared_ptr<Load::ILoad>& load) override;
    bool ReleaseLoad() override;
    void InsertLoad(const std::shared_ptr<Load::ILoad>& newload) override;
    std::shared_ptr<Load::ILoad> CurrentLoad() const override;
    virtual const std::deque<std::shared_ptr<Load::ILoad>>& CurrentLoads() const { return _currentloads; }

    std::int32_t Capacity() const { return _capacity; }
    // Releases the oldest loads while the point holds more than the new capacity.
    void SetCapacity(std::int32_t value);
    std::int32_t RemainingCapacity() const { return _remainingcapacity; }

    Zyvo::Event<> OnCapacityChanged;

protected:
    void AdmitWaiting(const std::shared_ptr<Load::ILoad>& load) override;
    bool Holds(const std::shared_ptr<Load::ILoad>& load) const;
    void Recompute() { _remainingcapacity = _capacity - static_cast<std::int32_t>(_currentloads.size()); }

    std::int32_t _capacity = 1;
    std::int32_t _remainingcapacity = 1;
    std::deque<std::shared_ptr<Load::ILoad>> _currentloads;
};

// An unbounded point that stacks its loads upwards from its position.
class LoadQueue : public CapacityLoadControlPoint {
public:
    explicit LoadQueue(Engine::SimContext* context);

    void PositionLoad(const std::shared_ptr<Load::ILoad>& load) override;

    Mathematics::Vector3 StackDirection;
};

}  // namespace Zyvo::Simulator::Model
