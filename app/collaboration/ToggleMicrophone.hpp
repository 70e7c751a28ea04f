#pragma once

#include "app/shell/menus/MenuToggleBase.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Collaboration {

class RelayVoiceManager;

// The own-microphone menu toggle: on means the own microphone is muted. No haptic pulse.
class ToggleMicrophone : public Shell::MenuToggleBase {
    ZYVO_COMPONENT(ToggleMicrophone, Shell::MenuToggleBase)
public:
    ToggleMicrophone() = default;

    // The scene's voice manager; the first one created when unset.
    Engine::Ref<RelayVoiceManager> _voiceManager;

    void OnToggleValueChanged(bool isOn) override;
};

}  // namespace Zyvo::Collaboration
