#pragma once

#include <optional>
#include <string>

#include "core/Event.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Shell {

// The chosen microphone, for the room's voice chat and the tools' speech-to-text. Picks the first microphone
// once the record-audio permission is granted, unless one was chosen before.
class SettingsManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SettingsManager, Engine::SceneBehaviour)
public:
    SettingsManager() = default;

    // The last one created.
    static SettingsManager* INSTANCE() { return _instance.Get(); }

    const std::optional<std::string>& UsedMicrophone() const { return _usedMicrophone; }
    // Raises MicrophoneChanged every time, also with the same name.
    void SetUsedMicrophone(std::string deviceName);
    Zyvo::Event<const std::string&> MicrophoneChanged;

    // Waits one frame, then chooses the first microphone when none is chosen.
    Engine::Coroutine SetMicNextFrame();

    void Awake() override;
    void Start() override;

private:
    Engine::Coroutine WaitForPermission();
    void ChooseDefaultMicrophone();

    inline static Engine::StaticInstance<SettingsManager> _instance;
    std::optional<std::string> _usedMicrophone;
};

}  // namespace Zyvo::Shell
