/*
 * Asks for the microphone permission at start, polls once per frame until it is granted, then
 * takes the first device. Explicit and automatic choices both go through SetUsedMicrophone, so
 * listeners hear of either.
 */
#include "app/shell/util/SettingsManager.hpp"

#include <vector>

#include "app/shell/util/Permission.hpp"
#include "engine/media/Microphone.hpp"

namespace Zyvo::Shell {

void SettingsManager::Awake() { _instance.Set(this); }

void SettingsManager::Start() { StartCoroutine(WaitForPermission()); }

void SettingsManager::SetUsedMicrophone(std::string deviceName) {
    _usedMicrophone = std::move(deviceName);
    MicrophoneChanged.Raise(*_usedMicrophone);
}

Engine::Coroutine SettingsManager::WaitForPermission() {
    Permission::RequestUserPermission(Permission::Microphone);
    while (!Permission::HasUserAuthorizedPermission(Permission::Microphone)) co_await Engine::NextFrame{};
    ChooseDefaultMicrophone();
}

Engine::Coroutine SettingsManager::SetMicNextFrame() {
    co_await Engine::NextFrame{};
    ChooseDefaultMicrophone();
}

void SettingsManager::ChooseDefaultMicrophone() {
    // Keeps a choice made while the permission was still pending.
    if (_usedMicrophone) return;
    std::vector<std::string> devices = Engine::Microphone::devices();
    // Without a device nothing is stored or raised, so a later SetMicNextFrame can still choose
    // one.
    if (devices.empty()) return;
    SetUsedMicrophone(devices.front());
}

}  // namespace Zyvo::Shell
