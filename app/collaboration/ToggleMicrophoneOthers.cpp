/*
 * Links a menu toggle with the voice manager in both directions, inverting the value each way
 * because the toggle shows "muted" and the manager's calls say "may speak". A user's change goes
 * out as a host action, and the manager's event sets the toggle once the call has been applied.
 */
#include "app/collaboration/ToggleMicrophoneOthers.hpp"

#include "app/collaboration/RelayVoiceManager.hpp"

namespace Zyvo::Collaboration {
namespace {
constexpr std::string_view HandlerTag = "UpdateToggle";
}

RelayVoiceManager* ToggleMicrophoneOthers::VoiceManager() const {
    return _voiceManager ? _voiceManager.Get() : RelayVoiceManager::INSTANCE();
}

void ToggleMicrophoneOthers::Awake() {
    MenuToggleBase::Awake();
    RelayVoiceManager* voice = VoiceManager();
    if (Engine::Toggle* toggle = Toggle.Get()) {
        toggle->SetInteractable(true);
        // The change handler this runs asks for the state the voice manager has, so nothing is sent.
        toggle->SetIsOn(voice && voice->AllParticipantsMuted());
    }
    if (voice) {
        voice->ToggleAllParticipantsEvent.Add(this, HandlerTag,
                                              [this](bool canSpeak) { UpdateToggle(canSpeak); });
        // Kept so that OnDestroy unsubscribes from this very manager, even if VoiceManager() would
        // by then return another one.
        _bound = voice;
    }
}

void ToggleMicrophoneOthers::OnDestroy() {
    if (RelayVoiceManager* voice = _bound.Get()) voice->ToggleAllParticipantsEvent.Remove(this, HandlerTag);
    MenuToggleBase::OnDestroy();
}

void ToggleMicrophoneOthers::OnToggleValueChanged(bool isOn) {
    if (RelayVoiceManager* voice = VoiceManager()) voice->ToggleMicAllParticipants(!isOn);
}

void ToggleMicrophoneOthers::UpdateToggle(bool toggleAllParticipants) {
    // Setting the toggle runs OnToggleValueChanged again. The manager has already stored the new
    // state, so its check for a change ends the round trip.
    if (Engine::Toggle* toggle = Toggle.Get()) toggle->SetIsOn(!toggleAllParticipants);
}

}  // namespace Zyvo::Collaboration
