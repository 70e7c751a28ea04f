#pragma once

#include "app/shell/menus/CustomDropdown.hpp"
#include "app/shell/menus/KeyInputField.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

// The settings sub-menu: the microphone used for voice and the environment of the room.
class SettingsMenu : public VRMenu {
    ZYVO_COMPONENT(SettingsMenu, VRMenu)
public:
    SettingsMenu() = default;

    Engine::Ref<CustomDropdown> _microphoneDropdown;
    Engine::Ref<CustomDropdown> _environmentDropdown;
    Engine::Ref<KeyInputField> _forwardInput, _leftInput, _rightInput, _backwardInput, _upInput, _downInput;

    // The settings manager's microphone becomes the option's text.
    void UpdateUsedMicrophone(int index);
    // Every client of the room switches to that environment.
    void UpdateEnvironment(int index);
    // Once the record-audio permission is granted, lists the device's microphones.
    Engine::Coroutine UpdateConnectedMicrophones();
    bool MicrophoneRoutineRunning() const { return _updateMicrophones.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    NotCopied<Engine::CoroutineHandle> _updateMicrophones;
};

}  // namespace Zyvo::Shell
