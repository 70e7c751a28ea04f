/*
 * Keeps a claimed flag for a wrapped value by listening to its handler's events. SetClaimHandler
 * moves the subscriptions from the old handler to the new one; from then on OnClaimerAdded and
 * OnClaimerRemoved lead to Claimed and Released, which set the flag and raise the resource's own
 * events. The handler raises its events under its lock, so code reacting to OnClaimed or
 * OnReleased then runs inside that lock.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/TextForm.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/IClaimable.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

// A resource that wraps a value: a whole number, or any object (its text form is the resource's). It
// follows the claims and releases of itself that its handler reports.
template <class T>
class Claimable : public IClaimable {
public:
    explicit Claimable(T value) : _claimable(std::move(value)) {}
    Claimable(T value, std::shared_ptr<ClaimReleaseHandler> handler) : _claimable(std::move(value)) {
        SetClaimHandler(std::move(handler));
    }
    // The subscriptions capture this, so they must be gone before the object is.
    ~Claimable() override { Unsubscribe(); }
    Claimable(const Claimable&) = delete;
    Claimable& operator=(const Claimable&) = delete;

    const T& Value() const { return _claimable; }
    std::shared_ptr<ClaimReleaseHandler> ClaimHandler() const override { return _claimhandler.lock(); }
    void SetClaimHandler(std::shared_ptr<ClaimReleaseHandler> handler) override {
        if (handler == _claimhandler.lock()) return;
        Unsubscribe();
        _claimhandler = handler;
        if (!handler) return;
        handler->OnClaimerAdded.Add(this, "OnClaimerAdded", [this](auto&, const auto& e) {
            // The handler reports on all its resources; the address picks out this one.
            if (e.Claimable.get() == this) Claimed();
        });
        handler->OnClaimerRemoved.Add(this, "OnClaimerRemoved", [this](auto&, const auto& e) {
            if (e.Claimable.get() == this) Released();
        });
    }
    // Follows the last claim or release of this resource: with a capacity above 1 a release clears it
    // although other holders remain.
    bool IsClaimed() const override { return _claimed; }
    bool IsReleased() const override { return !_claimed; }

    std::string ToString() const override {
        // The first form that fits is used: a bool or char counts as integral and is written as a
        // number, and a null pointer to an object gives empty text.
        if constexpr (std::is_integral_v<T>) {
            return Zyvo::ToText(static_cast<std::int64_t>(_claimable));
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(_claimable);
        } else if constexpr (requires { _claimable->ToString(); }) {
            return _claimable ? _claimable->ToString() : std::string();
        } else if constexpr (requires { _claimable.ToString(); }) {
            return _claimable.ToString();
        } else {
            return Utils::QualifiedTypeName(typeid(T));
        }
    }

protected:
    virtual void Claimed() {
        // Set before the event, so its handlers already read the new state.
        _claimed = true;
        OnClaimed.Raise(*this);
    }
    virtual void Released() {
        _claimed = false;
        OnReleased.Raise(*this);
    }

private:
    void Unsubscribe() {
        std::shared_ptr<ClaimReleaseHandler> handler = _claimhandler.lock();
        if (!handler) return;
        handler->OnClaimerAdded.RemoveAll(this);
        handler->OnClaimerRemoved.RemoveAll(this);
    }

    T _claimable;
    bool _claimed = false;
    // Weak, so a resource does not keep its handler alive; once the handler is gone, ClaimHandler
    // returns null and a claim job throws.
    std::weak_ptr<ClaimReleaseHandler> _claimhandler;
};

}  // namespace Zyvo::Simulator::Engine
