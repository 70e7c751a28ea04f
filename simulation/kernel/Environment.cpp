/*
 * Holds the one logging environment that the process shares, with a mutex for changes and an
 * atomic raw pointer that lets readers avoid the lock.
 */
#include "simulation/kernel/Environment.hpp"

#include <atomic>
#include <mutex>
#include <vector>

namespace Zyvo::Utils {

namespace {
struct CurrentHolder {
    std::mutex lock;
    std::shared_ptr<IEnvironment> current;
    std::vector<std::shared_ptr<IEnvironment>> retired;
    std::atomic<IEnvironment*> fast{nullptr};
};
CurrentHolder& Holder() {
    static CurrentHolder holder;
    return holder;
}
// The caller must hold the lock. The replaced environment is retired, not released, so a raw
// pointer read earlier stays usable; the release store pairs with the acquire load in
// CurrentEnvironment.
void InstallLocked(CurrentHolder& holder, std::shared_ptr<IEnvironment> environment) {
    if (holder.current) holder.retired.push_back(std::move(holder.current));
    holder.current = std::move(environment);
    holder.fast.store(holder.current.get(), std::memory_order_release);
}
}  // namespace

IEnvironment* Environment::CurrentEnvironment() { return Holder().fast.load(std::memory_order_acquire); }

std::shared_ptr<IEnvironment> Environment::CurrentEnvironmentShared() {
    CurrentHolder& holder = Holder();
    std::lock_guard guard(holder.lock);
    return holder.current;
}

void Environment::SetCurrentEnvironment(std::shared_ptr<IEnvironment> environment) {
    CurrentHolder& holder = Holder();
    std::lock_guard guard(holder.lock);
    InstallLocked(holder, std::move(environment));
}

bool Environment::TrySetCurrentEnvironment(std::shared_ptr<IEnvironment> environment) {
    CurrentHolder& holder = Holder();
    std::lock_guard guard(holder.lock);
    // Checked under the same lock as the install, so of two callers racing to install an
    // environment only one succeeds.
    if (holder.current) return false;
    InstallLocked(holder, std::move(environment));
    return true;
}

}  // namespace Zyvo::Utils
