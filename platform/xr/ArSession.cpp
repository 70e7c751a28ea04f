/*
 * Gives access to the AR state kept in the shared XrSystem and counts the enabled sessions there.
 * Enabling a session also starts the availability check if none was made, and ArFeed writes the
 * device facts into the same system.
 */
#include "platform/xr/ArSession.hpp"

#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

ArSession::~ArSession() = default;

ArSessionState ArSession::State() { return XrSystem::Get().arState; }

std::shared_ptr<Engine::AsyncOperation> ArSession::CheckAvailability() {
    XrSystem& system = XrSystem::Get();
    if (system.arState == ArSessionState::None) {
        // Stored before the state changes, so a call made in response to the change gets this same
        // pending operation.
        system.availabilityCheck = std::make_shared<Engine::AsyncOperation>();
        system.SetArState(ArSessionState::CheckingAvailability);
    }
    if (!system.availabilityCheck) {
        // Checked before: nothing to wait for.
        system.availabilityCheck = std::make_shared<Engine::AsyncOperation>();
        system.availabilityCheck->Complete();
    }
    return system.availabilityCheck;
}

Event<ArSessionState>& ArSession::StateChanged() { return XrSystem::Get().arStateChanged; }

void ArSession::OnEnable() {
    XrSystem& system = XrSystem::Get();
    ++system.sessionsRunning;
    if (system.arState == ArSessionState::None) CheckAvailability();
}

void ArSession::OnDisable() {
    // Existing can give null, in which case there is no count left to lower.
    if (auto* system = XrSystem::Existing()) --system->sessionsRunning;
}

void ArFeed::SetSupported(bool supported) { XrSystem::Get().arSupported = supported; }

void ArFeed::SetTracking(bool tracking) { XrSystem::Get().arTracking = tracking; }

}  // namespace Zyvo::Platform::Xr
