/*
 * Forwards streaming commands and frames through the Java bridge to one plug-in object found by
 * its class name. The entry points get that object from PluginInstance, which caches it once it is
 * found. PushFrame also keeps the method handle and a byte buffer between frames, and ResetCache
 * drops all three together.
 */
#include "portal/ScreenSharingPlugin.hpp"

#include <cstring>

#include "portal/PortalHost.hpp"

namespace Zyvo::Portal {
namespace {

using Platform::Android::JavaClass;
using Platform::Android::JavaObjectPtr;

JavaObjectPtr NewString(std::string_view text) { return JavaClass("java.lang.String").New(text); }

}  // namespace

JavaObjectPtr ScreenSharingPlugin::PluginInstance() {
    // A missing class is not remembered, so a plug-in registered later is found at the next call.
    if (!_pluginInstance && JavaClass::IsRegistered(pluginName))
        _pluginInstance = JavaClass(pluginName).CallStatic<JavaObjectPtr>("getInstance");
    return _pluginInstance;
}

void ScreenSharingPlugin::ResetCache() {
    _pluginInstance.reset();
    // The handle was looked up on the old instance, so it must go with it.
    _methodID = {};
    _frame.clear();
}

bool ScreenSharingPlugin::IsStreaming() {
    JavaObjectPtr plugin = PluginInstance();
    if (!plugin) throw InvalidOperationException("The screen-sharing plug-in is not available.");
    return plugin->Call<bool>("isStreaming");
}

void ScreenSharingPlugin::StartStreaming() {
    if (JavaObjectPtr plugin = PluginInstance())
        plugin->Call("startStreaming", RESOLUTION.first, RESOLUTION.second, PIXEL_STRIDE, STREAM_FPS);
}

void ScreenSharingPlugin::StopStreaming() {
    if (JavaObjectPtr plugin = PluginInstance()) plugin->Call("stopStreaming");
}

void ScreenSharingPlugin::SetRTCParameters(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    JavaObjectPtr plugin = PluginInstance();
    if (!plugin) return;
    JavaObjectPtr map = JavaClass("java.util.HashMap").New();
    // One lookup serves the whole loop. With a repeated key the later value wins, as HashMap.put
    // replaces.
    auto put = map->FindMethod("put");
    for (const auto& [key, value] : parameters) {
        std::vector<Platform::Android::JavaValue> args{NewString(key), NewString(value)};
        put(*map, args);
    }
    plugin->Call("setRTCParameters", map);
}

void ScreenSharingPlugin::SetStreamInfo(std::string_view playerName, std::string_view activityName) {
    if (JavaObjectPtr plugin = PluginInstance()) plugin->Call("setStreamInfo", playerName, activityName);
}

void ScreenSharingPlugin::PushFrame(std::span<const std::uint8_t> frameData) {
    try {
        JavaObjectPtr plugin = PluginInstance();
        if (!plugin)
            return LogException(Error(ErrorKind::State, "The screen-sharing plug-in is not available."));
        if (!_methodID) _methodID = plugin->FindMethod("pushFrame");
        // The Android side takes signed bytes of the same bits; the buffer is reused from frame to frame.
        _frame.resize(frameData.size());
        // An empty span may carry a null pointer, which memcpy must not get even for zero bytes.
        if (!frameData.empty()) std::memcpy(_frame.data(), frameData.data(), frameData.size());
        std::vector<Platform::Android::JavaValue> args{std::move(_frame)};
        _methodID(*plugin, args);
        // The buffer was moved into the argument, and taking it back keeps its capacity for the
        // next frame. If the call throws, the next resize simply allocates again.
        if (auto* bytes = std::get_if<std::vector<std::int8_t>>(&args[0])) _frame = std::move(*bytes);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace Zyvo::Portal
