#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Engine {

class ClaimReleaseHandler;

// A shared resource of a simulation (a place on a conveyor, a machine, a lock on a track section) that
// claim jobs take and release jobs give back through its handler.
class IClaimable {
public:
    virtual ~IClaimable() = default;

    // The resource does not keep its handler alive (the handler's lists keep the resource's jobs, and so the
    // resource); null once the handler is gone.
    virtual std::shared_ptr<ClaimReleaseHandler> ClaimHandler() const = 0;
    virtual void SetClaimHandler(std::shared_ptr<ClaimReleaseHandler> handler) = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsReleased() const = 0;
    // The text form in log lines and diagnostics.
    virtual std::string ToString() const = 0;

    Zyvo::Event<IClaimable&> OnClaimed;
    Zyvo::Event<IClaimable&> OnReleased;
};

// A resource that knows its own capacity. No kernel class implements it.
class IClaimableCapacity : public IClaimable {
public:
    virtual std::int32_t Capacity() const = 0;
    virtual void SetCapacity(std::int32_t capacity) = 0;
    virtual std::int32_t RemainingCapacity() const = 0;
    virtual std::int32_t ClaimedCapacity() const = 0;
};

}  // namespace Zyvo::Simulator::Engine
