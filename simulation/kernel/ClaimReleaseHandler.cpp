/*
 * Decides who holds a resource by position in a per-resource list: ClaimValue appends the job and
 * grants the claim if its index lies below the capacity. ReleaseClaimed and RemoveClaimer take a
 * job out under the lock, pick the job at the last holding place, and call its Claim after
 * unlocking, which goes through ClaimValue again. An emptied list keeps its entry in the map.
 */
#include "simulation/kernel/ClaimReleaseHandler.hpp"

#include <algorithm>
#include <exception>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ClaimJob.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
void Debug(const std::string& line) {
    if (KernelLog::Debugging()) KernelLog::DebugLog(line);
}
}  // namespace

ClaimReleaseHandler::ClaimReleaseEventArgs::ClaimReleaseEventArgs(
    const std::shared_ptr<Engine::ClaimJob>& job)
    : Claimable(job ? job->Claimable() : nullptr), ClaimJob(job) {}

// Callers hold _lock and use the pointer only while they do, since another thread could otherwise
// add or remove entries.
ClaimReleaseHandler::Claimers* ClaimReleaseHandler::ListOf(const IClaimable& resource) {
    Entry* entry = claimers.Find(&resource);
    if (entry == nullptr) return nullptr;
    if (entry->resource.expired()) {
        // A resource that is gone left its entry behind; another one now lives at its address.
        claimers.Remove(&resource);
        return nullptr;
    }
    return &entry->jobs;
}

bool ClaimReleaseHandler::ClaimValue(const std::shared_ptr<IClaimable>& resource,
                                     const std::shared_ptr<ClaimJob>& job) {
    std::lock_guard guard(_lock);
    Debug("Trying to ClaimValue  " + resource->ToString());
    if (Claimers* list = ListOf(*resource)) {
        auto found = std::find(list->begin(), list->end(), job);
        // Taken before push_back, which may invalidate the iterators; for a new job it equals the
        // old size, the index the job is about to get. With capacity 2 and A and B listed, C gets
        // position 2 and waits; when C claims again after A has left, it is found at 1 and holds
        // the resource.
        const auto position = static_cast<std::int32_t>(found - list->begin());
        if (found == list->end()) list->push_back(job);
        if (position < EffectiveCapacity(*resource)) {
            OnClaimerAdded.Raise(*this, ClaimReleaseEventArgs(job));
            Debug("Succeed to ClaimValue  " + resource->ToString());
            return true;
        }
        Debug("Failed to ClaimValue  " + resource->ToString());
        return false;
    }
    // No capacity check is needed for a first entry: index 0 is below the smallest effective
    // capacity, 1.
    claimers.Add(resource.get(), Entry{resource, Claimers{job}});
    OnClaimerAdded.Raise(*this, ClaimReleaseEventArgs(job));
    Debug("Succeed to ClaimValue since I'm alone  " + resource->ToString());
    return true;
}

std::int32_t ClaimReleaseHandler::GetCapacity(const IClaimable& resource) const {
    auto found = capacities.find(&resource);
    return found != capacities.end() ? found->second : defaultcapacity;
}

void ClaimReleaseHandler::SetCapacity(const IClaimable& resource, std::int32_t capacity) {
    if (claimers.ContainsKey(&resource)) return;
    capacities[&resource] = capacity;
}

std::int32_t ClaimReleaseHandler::EffectiveCapacity(const IClaimable& resource) const {
    return std::max<std::int32_t>(GetCapacity(resource), 1);
}

std::int32_t ClaimReleaseHandler::AmountOfClaimers(const IClaimable& resource) {
    std::lock_guard guard(_lock);
    Claimers* list = ListOf(resource);
    return list != nullptr ? static_cast<std::int32_t>(list->size()) : 0;
}

// An entry can outlast its last job, so an empty list also means unclaimed.
bool ClaimReleaseHandler::IsValueClaimed(const IClaimable& resource) {
    std::lock_guard guard(_lock);
    Claimers* list = ListOf(resource);
    return list != nullptr && !list->empty();
}

std::shared_ptr<ClaimJob> ClaimReleaseHandler::GetNextWaitingClaimer(const Claimers& list,
                                                                     const IClaimable& resource) const {
    if (list.empty()) return nullptr;
    const auto capacity = static_cast<std::size_t>(EffectiveCapacity(resource));
    // With capacity 2, releasing A from A, B, C leaves B, C, and index 1 is C, the job that just
    // became a holder. Releasing A from A, B leaves one job, fewer than the capacity, so nobody
    // was waiting and the result is null.
    if (capacity == 1 || list.size() >= capacity) return list[capacity - 1];
    return nullptr;
}

void ClaimReleaseHandler::ReleaseClaimed(const IClaimable& resource) {
    std::shared_ptr<ClaimJob> next;
    {
        std::lock_guard guard(_lock);
        Debug("ReleaseValue  " + resource.ToString());
        Claimers* list = ListOf(resource);
        if (list == nullptr) throw ArgumentException("Releasing unclaimed value");
        Debug("ReleaseValue remaining claimers  " + ToText(static_cast<std::int64_t>(list->size())));
        if (list->empty()) return;
        std::shared_ptr<ClaimJob> released = list->front();
        list->erase(list->begin());
        // Raised before the hand-over, so a resource following these events is marked released
        // first and then claimed by the next job, not the other way round.
        OnClaimerRemoved.Raise(*this, ClaimReleaseEventArgs(released));
        next = GetNextWaitingClaimer(*list, resource);
    }
    if (next) next->Claim();
}

// A null job or an empty list is ignored, but a job missing from a list with other entries is an
// argument error, as is a resource without a list.
void ClaimReleaseHandler::RemoveClaimer(const std::shared_ptr<ClaimJob>& job) {
    if (!job) return;
    std::shared_ptr<ClaimJob> next;
    {
        std::lock_guard guard(_lock);
        const IClaimable& resource = *job->Claimable();
        Debug("RemoveClaimer  " + resource.ToString());
        Claimers* list = ListOf(resource);
        if (list == nullptr) throw ArgumentException("Releasing unclaimed value");
        if (list->empty()) return;
        auto found = std::find(list->begin(), list->end(), job);
        if (found == list->end()) throw ArgumentException("Removing unclaimed claimer");
        list->erase(found);
        next = GetNextWaitingClaimer(*list, resource);
    }
    if (next) next->Claim();
}

void ClaimReleaseHandler::ReleaseValueNoExceptionIfNOK(const IClaimable& resource) {
    if (!usetestscenarios) return;
    {
        std::lock_guard guard(_lock);
        Debug("ReleaseValueNoExceptionIfNOK  " + resource.ToString());
        if (ListOf(resource) == nullptr) return;
    }
    // Called after the guard above has ended: the mutex is re-entrant, so an outer guard would
    // keep it locked through the hand-over.
    ReleaseClaimed(resource);
}

void ClaimReleaseHandler::ResetAll() {
    std::lock_guard guard(_lock);
    claimers.Clear();
}

std::string ClaimReleaseHandler::Diagnostics() {
    std::lock_guard guard(_lock);
    try {
        std::string text;
        for (const auto& [key, entry] : claimers) {
            std::shared_ptr<IClaimable> resource = entry.resource.lock();
            if (!resource) continue;
            const std::int32_t capacity = EffectiveCapacity(*resource);
            for (std::size_t i = 0; i < entry.jobs.size(); ++i) {
                text += resource->ToString();
                // The same index rule as in ClaimValue: with capacity 2 and three jobs the lines
                // read claimed, claimed, waiting.
                text += static_cast<std::int64_t>(i) < capacity ? "\tclaimed\t" : "\twaiting for claimer:\t";
                text += "\n";
            }
        }
        return text;
    } catch (const std::exception& error) {
        KernelLog::ErrorLog(std::string("ClaimReleaseResourceHandler  ") + error.what());
        return "";
    }
}

}  // namespace Zyvo::Simulator::Engine
