/*
 * Fills the two settings dropdowns and passes on what is chosen: a microphone by its name to the
 * settings manager, an environment by its index to the environment manager. Awake adds the
 * listeners and fills the environment list, while a routine started on showing fills the
 * microphone list once the permission is there.
 */
#include "app/shell/menus/SettingsMenu.hpp"

#include <algorithm>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/util/Permission.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "engine/media/Microphone.hpp"

namespace Zyvo::Shell {

void SettingsMenu::Awake() {
    if (_microphoneDropdown) {
        _microphoneDropdown->onSelectedValueChanged.Add(this, "UpdateUsedMicrophone",
                                                        [this](int index) { UpdateUsedMicrophone(index); });
    }
    if (_environmentDropdown) {
        _environmentDropdown->onSelectedValueChanged.Add(this, "UpdateEnvironment",
                                                         [this](int index) { UpdateEnvironment(index); });
        if (IEnvironmentManager* environments = IEnvironmentManager::Registered()) {
            _environmentDropdown->SetOptions(environments->EnvironmentPrettyNames());
            if (_environmentDropdown->Label()) {
                // Only the label is written, so showing the current environment does not go
                // through UpdateEnvironment.
                _environmentDropdown->Label()->SetText(environments->CurrentEnvironmentPrettyName());
            }
        }
    }
}

void SettingsMenu::OnEnable() {
    // A routine that a hiding stopped no longer runs, so a later showing starts a new one.
    if (!_updateMicrophones.IsRunning()) _updateMicrophones = StartCoroutine(UpdateConnectedMicrophones());
}

void SettingsMenu::OnDestroy() {
    if (_microphoneDropdown) _microphoneDropdown->onSelectedValueChanged.Remove(this, "UpdateUsedMicrophone");
}

void SettingsMenu::UpdateUsedMicrophone(int index) {
    SettingsManager* settings = SettingsManager::INSTANCE();
    CustomDropdown* dropdown = _microphoneDropdown.Get();
    // The options can be replaced while the menu lives, so the index is checked against the
    // present list. With three options, 0 to 2 pass, while -1 and 3 return before the cast to an
    // unsigned index.
    if (!settings || !dropdown || index < 0 || index >= static_cast<int>(dropdown->options.size())) return;
    // The name is stored, not the index, so the choice still means the same device when a rebuilt
    // list has another order.
    settings->SetUsedMicrophone(dropdown->options[static_cast<std::size_t>(index)]);
}

void SettingsMenu::UpdateEnvironment(int index) {
    // The index goes on unchanged, so the options must keep the order of EnvironmentPrettyNames.
    if (IEnvironmentManager* environments = IEnvironmentManager::Registered())
        environments->SetServerEnvironment(index);
}

Engine::Coroutine SettingsMenu::UpdateConnectedMicrophones() {
    while (!Permission::HasUserAuthorizedPermission(Permission::Microphone)) co_await Engine::NextFrame{};
    // Fetched after the wait, which can last many frames.
    if (CustomDropdown* dropdown = _microphoneDropdown.Get()) {
        std::vector<std::string> devices = Engine::Microphone::devices();
        dropdown->SetOptions(devices);
        SettingsManager* settings = SettingsManager::INSTANCE();
        // The stored microphone is tested before it is dereferenced, and its name is shown only
        // while that device is in the new list.
        if (settings && settings->UsedMicrophone() && dropdown->Label() &&
            std::find(devices.begin(), devices.end(), *settings->UsedMicrophone()) != devices.end()) {
            dropdown->Label()->SetText(*settings->UsedMicrophone());
        }
    }
    co_await Engine::NextFrame{};
}

}  // namespace Zyvo::Shell
