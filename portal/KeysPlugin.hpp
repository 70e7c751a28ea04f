#pragma once

#include <optional>
#include <string>

#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"

namespace Zyvo::Portal {

// The native plug-in that holds the secret shared by the applications that exchange launch tokens.
// The secret is asked for anew on every use and never kept.
class KeysPlugin {
public:
    static inline const std::string pluginName = Platform::Android::KeysPluginClassName;

    // Failures of the bridge (no plug-in, a plug-in that throws) reach the caller.
    static std::string GetJwtSecret();
    static const Platform::Android::JavaClass& PluginClass();
    static Platform::Android::JavaObjectPtr PluginInstance();
    // Forgets the cached class and instance, so the next use looks the plug-in up again (for tests that
    // replace the plug-in).
    static void ResetCache();

private:
    static inline std::optional<Platform::Android::JavaClass> _pluginClass;
    static inline Platform::Android::JavaObjectPtr _pluginInstance;
};

}  // namespace Zyvo::Portal
