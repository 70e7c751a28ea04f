#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.hpp"
#include "simulation/kernel/OrderedMap.hpp"

namespace Zyvo::Simulator::Engine {

class ClaimJob;
class IClaimable;
class SimContext;

// Keeps, per resource, the jobs that claimed it, oldest first: the first `capacity` of them hold it, the
// others wait. Releasing a holder hands the resource to the next waiting job, which finishes inside the
// release, on the releasing thread. One re-entrant lock per handler covers every list operation and the
// events it raises. The hand-over itself runs after the lock is let go: the waiting job's parent takes its
// own lock as the job finishes, while the same parent holds it when it claims, so holding the handler's
// lock across the hand-over would let two threads deadlock.
class ClaimReleaseHandler {
public:
    struct ClaimReleaseEventArgs {
        explicit ClaimReleaseEventArgs(const std::shared_ptr<Engine::ClaimJob>& job);
        std::shared_ptr<IClaimable> Claimable;
        std::shared_ptr<Engine::ClaimJob> ClaimJob;
    };

    explicit ClaimReleaseHandler(SimContext* context) : context(context) {}

    // Whether the job now holds the resource. A job not yet in the resource's list joins its end and stays
    // there either way; the first claim of a resource always succeeds.
    bool ClaimValue(const std::shared_ptr<IClaimable>& resource, const std::shared_ptr<ClaimJob>& job);
    std::int32_t GetCapacity(const IClaimable& resource) const;
    // Ignored once the resource has been claimed (until ResetAll).
    void SetCapacity(const IClaimable& resource, std::int32_t capacity);
    std::int32_t AmountOfClaimers(const IClaimable& resource);
    bool IsValueClaimed(const IClaimable& resource);
    // Releases the oldest holder and hands the resource on; an argument error for a resource never claimed.
    void ReleaseClaimed(const IClaimable& resource);
    // Takes this job out of its resource's list, wherever it stands, and hands the resource on.
    void RemoveClaimer(const std::shared_ptr<ClaimJob>& job);
    // Releases only while UseReleaseWithNoException is set, and only a resource that has a list.
    void ReleaseValueNoExceptionIfNOK(const IClaimable& resource);
    // Forgets every list; capacities stay.
    void ResetAll();
    // One line per entry of every non-empty list: "<resource>\tclaimed\t\n" or
    // "<resource>\twaiting for claimer:\t\n".
    std::string Diagnostics();

    bool UseReleaseWithNoException() const { return usetestscenarios; }
    void SetUseReleaseWithNoException(bool value) { usetestscenarios = value; }
    SimContext* Context() const { return context; }

    Zyvo::Event<ClaimReleaseHandler&, const ClaimReleaseEventArgs&> OnClaimerAdded;
    Zyvo::Event<ClaimReleaseHandler&, const ClaimReleaseEventArgs&> OnClaimerRemoved;

private:
    using Claimers = std::vector<std::shared_ptr<ClaimJob>>;
    struct Entry {
        // The resource's jobs keep it alive while its list is not empty.
        std::weak_ptr<IClaimable> resource;
        Claimers jobs;
    };

    // The list of a live resource; null when it has none.
    Claimers* ListOf(const IClaimable& resource);
    // One job can always hold a resource (its first claim succeeds whatever the capacity), so a capacity
    // below 1 counts as 1: otherwise a released resource could never be claimed again and the hand-over
    // would look before the first entry.
    std::int32_t EffectiveCapacity(const IClaimable& resource) const;
    std::shared_ptr<ClaimJob> GetNextWaitingClaimer(const Claimers& list, const IClaimable& resource) const;

    Zyvo::Util::Collections::OrderedMap<const IClaimable*, Entry> claimers;
    bool usetestscenarios = false;
    std::unordered_map<const IClaimable*, std::int32_t> capacities;
    std::int32_t defaultcapacity = 1;
    SimContext* context;
    std::recursive_mutex _lock;
};

}  // namespace Zyvo::Simulator::Engine
