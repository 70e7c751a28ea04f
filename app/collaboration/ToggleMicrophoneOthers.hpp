#pragma once

#include "app/shell/menus/MenuToggleBase.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"

namespace Zyvo::Collaboration {

class RelayVoiceManager;

// The host's mute-everybody menu toggle: on means all participants are muted. It follows the voice manager's
// all-participants calls without sending them again. No haptic pulse.
class ToggleMicrophoneOthers : public Shell::MenuToggleBase {
    ZYVO_COMPONENT(ToggleMicrophoneOthers, Shell::MenuToggleBase)
public:
    ToggleMicrophoneOthers() = default;

    // The scene's voice manager; the first one created when unset.
    Engine::Ref<RelayVoiceManager> _voiceManager;

    void OnToggleValueChanged(bool isOn) override;
    // Shows the voice manager's state: on when not everybody may speak.
    void UpdateToggle(bool toggleAllParticipants);

    void Awake() override;
    void OnDestroy() override;

private:
    RelayVoiceManager* VoiceManager() const;

    // The voice manager Awake subscribed to; a copy subscribes its own.
    NotCopied<Engine::Ref<RelayVoiceManager>> _bound;
};

}  // namespace Zyvo::Collaboration
