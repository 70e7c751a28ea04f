/*
 * Looks up the Java plug-in class and its instance on first use and caches both in static members,
 * so later calls to GetJwtSecret repeat only the call for the secret.
 */
#include "portal/KeysPlugin.hpp"

namespace Zyvo::Portal {

const Platform::Android::JavaClass& KeysPlugin::PluginClass() {
    if (!_pluginClass) _pluginClass.emplace(pluginName);
    return *_pluginClass;
}

Platform::Android::JavaObjectPtr KeysPlugin::PluginInstance() {
    if (!_pluginInstance) {
        _pluginInstance = PluginClass().CallStatic<Platform::Android::JavaObjectPtr>("getInstance");
        // A null result throws here and leaves the cache empty, so the next call asks for the
        // instance again.
        if (!_pluginInstance)
            throw Platform::Android::JavaException("java.lang.NullPointerException: " + pluginName +
                                                   ".getInstance gave null");
    }
    return _pluginInstance;
}

void KeysPlugin::ResetCache() {
    _pluginClass.reset();
    _pluginInstance.reset();
}

std::string KeysPlugin::GetJwtSecret() { return PluginInstance()->Call<std::string>("getJwtSecret"); }

}  // namespace Zyvo::Portal
