/*
 * Keeps one input and XR state per engine and turns fed values into latched ones at each frame
 * start. Get creates the state and registers two hooks: Latch runs first, then the tracked-pose
 * drivers, so a pose is applied in the same frame that latches it. AR session changes are stepped
 * at the end of the latch.
 */
#include "platform/xr/detail/XrSystem.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"

namespace Zyvo::Platform::Xr::detail {

namespace {
std::unique_ptr<XrSystem> current;
// Lives as long as the system's hooks in the engine, so that a new engine is noticed.
std::weak_ptr<int> currentHook;
}  // namespace

XrSystem& XrSystem::Get() {
    // An expired hook means that the engine holding it is gone. Replacing the state ends the
    // references and display pointers taken from the old one.
    if (!current || currentHook.expired()) {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (!runtime) throw InvalidOperationException("Input and XR need a running engine.");
        current = std::make_unique<XrSystem>();
        // Both lambdas capture this token. Without them it would die at the end of the block, and
        // the next Get would build another state.
        auto hook = std::make_shared<int>(0);
        currentHook = hook;
        XrSystem* system = current.get();
        runtime->AddHook(
            Engine::FramePhase::FrameStart, [hook, system] { system->Latch(); }, LatchOrder);
        runtime->AddHook(
            Engine::FramePhase::FrameStart,
            [hook, system] {
                // A copy, so that a driver joining or leaving the list during Apply does not
                // invalidate the loop.
                std::vector<TrackedPoseDriver*> drivers = system->drivers;
                for (TrackedPoseDriver* driver : drivers) driver->Apply();
            },
            PoseOrder);
    }
    return *current;
}

XrSystem* XrSystem::Existing() { return current && !currentHook.expired() ? current.get() : nullptr; }

DeviceRecord* XrSystem::Device(std::uint64_t id) {
    // With four records, id 4 gives index 3 and id 5 gives null. Disconnected records are returned
    // too. The pointer holds until another device is added, which may move the records.
    if (id == 0 || id > devices.size()) return nullptr;
    return &devices[id - 1];
}

DeviceRecord& XrSystem::CheckedDevice(const InputDevice& device) {
    DeviceRecord* record = Device(device.Id());
    if (!record || !record->connected) throw ArgumentException("The XR device is not connected.");
    return *record;
}

void XrSystem::Latch() {
    // Saved before keys is overwritten: comparing the two sets tells a new press or release from a
    // held key.
    previousKeys = keys;
    keys = fedKeys;
    // Needs the old position, so it comes before the assignment: from (100, 50) to (130, 40) gives
    // (30, -10).
    mouseDelta = fedMouse - mouse;
    mouse = fedMouse;
    scroll = fedScroll;
    // Emptied once taken, or the same wheel motion would count again next frame.
    fedScroll = {};
    LatchTouches();
    for (DeviceRecord& device : devices) {
        if (device.connected) device.latched = device.fed;
    }
    StepAr();
}

void XrSystem::LatchTouches() {
    std::vector<Touch> previous = std::move(touches);
    touches.clear();
    auto before = [&](int finger) -> const Touch* {
        for (const Touch& t : previous) {
            if (t.fingerId == finger) return &t;
        }
        return nullptr;
    };
    float dt = Engine::Time::unscaledDeltaTime();
    for (FedTouch& fed : fedTouches) {
        Touch touch;
        touch.fingerId = fed.fingerId;
        touch.position = fed.position;
        touch.tapCount = fed.tapCount;
        touch.deltaTime = dt;
        const Touch* last = before(fed.fingerId);
        if (last) touch.deltaPosition = fed.position - last->position;
        if (!fed.reported) {
            // The first report is Began even if the finger has already lifted. The delta is
            // cleared because the same finger id may have ended elsewhere in the previous frame.
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = {};
            fed.reported = true;
        } else if (!fed.down) {
            touch.phase = fed.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase =
                touch.deltaPosition == Engine::Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches.push_back(touch);
    }
    // Lifted fingers that have shown their end go.
    std::erase_if(fedTouches, [&](const FedTouch& fed) {
        if (fed.down) return false;
        // A tap begun and lifted between two latches shows Began now and is kept; the next latch
        // shows Ended, and only then is it removed.
        for (const Touch& t : touches) {
            if (t.fingerId == fed.fingerId)
                return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        }
        return true;
    });
}

void XrSystem::SetArState(ArSessionState state) {
    if (arState == state) return;
    arState = state;
    arStateChanged.Raise(state);
}

void XrSystem::StepAr() {
    if (arState == ArSessionState::CheckingAvailability) {
        // A check started in this frame's earlier part completes now; one started after the latch waits.
        SetArState(arSupported ? ArSessionState::Ready : ArSessionState::Unsupported);
        // Completed after the state change, so code waiting for the check can read its result.
        if (availabilityCheck) availabilityCheck->Complete();
        return;
    }
    if (arState == ArSessionState::Unsupported || arState == ArSessionState::None) return;
    // At most one transition per latch: from Ready, a running session needs one latch for
    // SessionInitializing and a further one for SessionTracking.
    if (sessionsRunning == 0) {
        SetArState(ArSessionState::Ready);
    } else if (arState == ArSessionState::Ready) {
        SetArState(ArSessionState::SessionInitializing);
    } else if (arState == ArSessionState::SessionInitializing && arTracking) {
        SetArState(ArSessionState::SessionTracking);
    } else if (arState == ArSessionState::SessionTracking && !arTracking) {
        SetArState(ArSessionState::SessionInitializing);
    }
}

}  // namespace Zyvo::Platform::Xr::detail
