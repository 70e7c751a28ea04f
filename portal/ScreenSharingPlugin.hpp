#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"

namespace Zyvo::Portal {

// The calls into the native screen-sharing plug-in. Frames are 720 x 720 pixels of 4 bytes (alpha, red,
// green, blue), rows from the top of the picture down. Without the plug-in, start, stop and the parameters
// do nothing; IsStreaming's failures reach the caller; PushFrame logs and drops any failure.
class ScreenSharingPlugin {
public:
    static inline const std::string pluginName = Platform::Android::ScreenSharingPluginClassName;
    static inline const std::pair<int, int> RESOLUTION{720, 720};
    static constexpr int PIXEL_STRIDE = 4;
    static constexpr int STREAM_FPS = 30;
    static constexpr std::size_t FrameSize() {
        return static_cast<std::size_t>(720) * 720 * static_cast<std::size_t>(PIXEL_STRIDE);
    }

    static bool IsStreaming();
    static void StartStreaming();
    static void StopStreaming();
    // Keys and values go over as java.lang.String in a java.util.HashMap, in the map's order.
    static void SetRTCParameters(const std::vector<std::pair<std::string, std::string>>& parameters);
    static void SetStreamInfo(std::string_view playerName, std::string_view activityName);
    static void PushFrame(std::span<const std::uint8_t> frameData);
    // Forgets the cached instance and method, so the next use looks the plug-in up again (for tests that
    // replace the plug-in).
    static void ResetCache();

private:
    // Null when the plug-in is not there.
    static Platform::Android::JavaObjectPtr PluginInstance();

    static inline Platform::Android::JavaObjectPtr _pluginInstance;
    static inline Platform::Android::JavaObject::Method _methodID;
    static inline std::vector<std::int8_t> _frame;
};

}  // namespace Zyvo::Portal
