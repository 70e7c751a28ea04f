/*
 * Hands the inverted toggle value to the assigned voice manager, or to the shared instance when
 * none is assigned.
 */
#include "app/collaboration/ToggleMicrophone.hpp"

#include "app/collaboration/RelayVoiceManager.hpp"

namespace Zyvo::Collaboration {

void ToggleMicrophone::OnToggleValueChanged(bool isOn) {
    RelayVoiceManager* voice = _voiceManager ? _voiceManager.Get() : RelayVoiceManager::INSTANCE();
    if (voice) voice->ToggleMicrophone(!isOn);
}

}  // namespace Zyvo::Collaboration
