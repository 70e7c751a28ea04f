#pragma once

#include <memory>

#include "core/Event.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/Component.hpp"

namespace Zyvo::Platform::Xr {

// The AR framework's session states, with its numbering.
enum class ArSessionState {
    None = 0,
    Unsupported = 1,
    CheckingAvailability = 2,
    NeedsInstall = 3,
    Installing = 4,
    Ready = 5,
    SessionInitializing = 6,
    SessionTracking = 7,
};

// An AR session: while one is enabled on an active object the session runs. The state is shared: None until
// availability is checked (CheckAvailability, or enabling a session), then Unsupported or Ready; a running
// session goes SessionInitializing, then SessionTracking in the next frame while the device tracks; when
// no session is enabled any more it is Ready again. Changes happen at the start of a frame.
class ArSession : public Engine::Behaviour {
    ZYVO_COMPONENT(ArSession, Engine::Behaviour)
public:
    ArSession() = default;
    ~ArSession() override;

    static ArSessionState State();
    // Starts the check when none was made; completes in the next frame. Coroutines can co_await it.
    static std::shared_ptr<Engine::AsyncOperation> CheckAvailability();
    static Event<ArSessionState>& StateChanged();

    void OnEnable() final;
    void OnDisable() final;
};

// What a test or a front end says of the device's AR support (none at start) and tracking (on at start).
class ArFeed {
public:
    static void SetSupported(bool supported);
    static void SetTracking(bool tracking);
};

}  // namespace Zyvo::Platform::Xr
