#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/Event.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/Ref.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/Cursor.hpp"
#include "platform/xr/InputDevice.hpp"
#include "platform/xr/KeyCode.hpp"
#include "platform/xr/Touch.hpp"
#include "platform/xr/XrDisplay.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Platform::Xr {
class TrackedPoseDriver;
}

namespace Zyvo::Platform::Xr::detail {

using FeatureValue = std::variant<bool, float, Engine::Vector2, Engine::Vector3, Engine::Quaternion>;

struct DeviceRecord {
    std::string name;
    InputDeviceCharacteristics characteristics = InputDeviceCharacteristics::None;
    HapticCapabilities haptics;
    bool connected = true;
    std::map<std::string, FeatureValue, std::less<>> fed;      // since the last latch
    std::map<std::string, FeatureValue, std::less<>> latched;  // this frame's
    std::vector<HapticImpulse> impulses;
    int stops = 0;
};

struct FedTouch {
    int fingerId = 0;
    Engine::Vector2 position;
    int tapCount = 1;
    bool down = true;
    bool canceled = false;
    bool reported = false;  // has shown Began
};

// The running engine's input and XR state; made on first use together with a frame-start hook that latches
// what was fed. A new engine gets a new state.
class XrSystem {
public:
    static XrSystem& Get();
    static XrSystem* Existing();
    // Frame-start order of the latch; hooks that read the latched input use a larger one.
    static constexpr int LatchOrder = -1000;
    static constexpr int PoseOrder = -900;

    void Latch();
    DeviceRecord* Device(std::uint64_t id);
    DeviceRecord& CheckedDevice(const InputDevice& device);

    // Keyboard and mouse buttons (Mouse0.. as keys).
    std::set<KeyCode> fedKeys, keys, previousKeys;
    Engine::Vector2 fedMouse, mouse, mouseDelta;
    Engine::Vector2 fedScroll, scroll;
    bool mousePresent = true;
    bool touchSupported = false;
    std::vector<FedTouch> fedTouches;
    std::vector<Touch> touches;

    std::vector<DeviceRecord> devices;  // by id - 1
    Event<InputDevice> deviceConnected, deviceDisconnected;

    std::vector<std::unique_ptr<XrDisplay>> displays;
    float eyeTextureScale = 1;
    bool foveationSupported = false;
    FoveationLevel foveation = FoveationLevel::Off;

    Engine::Ref<Engine::Object> cursorTexture;
    Engine::Vector2 cursorHotspot;
    CursorMode cursorMode = CursorMode::Auto;
    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;

    std::vector<TrackedPoseDriver*> drivers;

    ArSessionState arState = ArSessionState::None;
    bool arSupported = false;
    bool arTracking = true;
    int sessionsRunning = 0;
    std::shared_ptr<Engine::AsyncOperation> availabilityCheck;
    Event<ArSessionState> arStateChanged;
    void SetArState(ArSessionState state);

private:
    void LatchTouches();
    void StepAr();
};

}  // namespace Zyvo::Platform::Xr::detail
