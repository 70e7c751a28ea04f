/*
 * Combines two flags, the own wish to speak and the host's permission, into one on/off state for
 * the voice recorder. Host actions do not change local state: they send a buffered call, and the
 * handlers added in Awake apply it on arrival, on the sender as on the other members. Those
 * handlers drop calls that did not come from a master, then update the permission, the mute
 * records and finally the listeners. The microphone chosen in the settings arrives through an
 * event that Start subscribes to and OnDestroy releases.
 */
#include "app/collaboration/RelayVoiceManager.hpp"

#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "engine/Console.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {
namespace {
// Add and Remove have to pass the same owner and tag, so both take the tag from here.
constexpr std::string_view SettingsTag = "SetMicrophone";
}  // namespace

using Platform::Room::CallTarget;
using Platform::Room::DeliveryInfo;

void RelayVoiceManager::Awake() {
    _instance.TryClaim(this);
    if (Platform::Room::NetworkView* view = View()) {
        // The lambda's parameters follow the order in which ToggleMicSpecificParticipant passes
        // its arguments: actor number, then permission. Change both ends together.
        view->AddCallHandler(std::string(RoomCalls::HostToggleMicSpecificParticipant), *this,
                             [this](int target, bool canSpeak, const DeliveryInfo& info) {
                                 OnHostToggleMicSpecificParticipant(target, canSpeak, info);
                             });
        view->AddCallHandler(std::string(RoomCalls::HostToggleMicAllParticipants), *this,
                             [this](bool canSpeak, const DeliveryInfo& info) {
                                 OnHostToggleMicAllParticipants(canSpeak, info);
                             });
    } else {
        Engine::Console::LogError("The voice manager has no network view; host muting is off.", this);
    }
}

void RelayVoiceManager::Start() {
    if (Shell::SettingsManager* settings = Shell::SettingsManager::INSTANCE()) {
        settings->MicrophoneChanged.Add(this, SettingsTag,
                                        [this](const std::string& name) { SetMicrophone(name); });
        // Remembers that the subscription was made, so OnDestroy leaves the event alone when Start
        // found no settings manager or did not run.
        _boundToSettings = true;
    }
}

void RelayVoiceManager::OnDestroy() {
    if (_boundToSettings) {
        if (Shell::SettingsManager* settings = Shell::SettingsManager::INSTANCE()) {
            settings->MicrophoneChanged.Remove(this, SettingsTag);
        }
    }
    _instance.ClearIf(this);
}

// Choosing a device also turns the own wish to speak on, even if it was off or no recorder is set.
// A host mute still holds, because ToggleMicrophone checks the permission.
void RelayVoiceManager::SetMicrophone(const std::string& micName) {
    if (Platform::Room::VoiceRecorder* recorder = _recorder.Get()) {
        recorder->SetMicrophoneDevice(micName);
        recorder->MakePrimary();
    }
    ToggleMicrophone(true);
}

void RelayVoiceManager::ToggleMicrophone(bool isOn) {
    // The wish is stored even while the host forbids speaking. With the permission false and isOn
    // true the recorder stays off, but a later HostToggleMicParticipant(true) finds the wish and
    // starts it.
    _enableVoice = isOn;
    SetRecorder(_hostEnableVoice && isOn);
}

// The parameter means "may speak" while the field means "muted", so equal values mark a real
// change. With nobody muted, isOn false is sent and isOn true returns early. The field itself
// changes only when the call comes back to the handler.
void RelayVoiceManager::ToggleMicAllParticipants(bool isOn) {
    // Only the host moderates (the others would be refused by every member anyway).
    if (!IsMasterClient() || isOn != _allParticipantsMuted) return;
    if (Platform::Room::NetworkView* view = View()) {
        view->Call(RoomCalls::HostToggleMicAllParticipants, CallTarget::AllBuffered, isOn);
    }
}

void RelayVoiceManager::ToggleMicSpecificParticipant(int targetActorNr, bool canSpeak) {
    // Same test as for all participants, per actor: if 7 is not in the set, canSpeak false is sent
    // and canSpeak true returns early.
    const bool muted = _mutedParticipants.contains(targetActorNr);
    if (!IsMasterClient() || canSpeak != muted) return;
    if (Platform::Room::NetworkView* view = View()) {
        view->Call(RoomCalls::HostToggleMicSpecificParticipant, CallTarget::AllBuffered, targetActorNr,
                   canSpeak);
    }
}

void RelayVoiceManager::HostToggleMicParticipant(bool canSpeak) {
    // On the master neither the recorder nor the stored permission changes, so its own mute-all
    // call does not silence it.
    if (IsMasterClient()) return;
    SetRecorder(canSpeak && _enableVoice);
    _hostEnableVoice = canSpeak;
}

void RelayVoiceManager::OnHostToggleMicSpecificParticipant(int targetActorNr, bool canSpeak,
                                                           const DeliveryInfo& info) {
    if (!FromHost(RoomCalls::HostToggleMicSpecificParticipant, info)) return;
    const Platform::Room::NetworkView* view = View();
    // Only the addressed member touches its recorder; the set below is kept by every member that
    // accepts the call.
    if (view && targetActorNr == view->Client().LocalActorNumber()) HostToggleMicParticipant(canSpeak);
    if (canSpeak) {
        _mutedParticipants.erase(targetActorNr);
    } else {
        _mutedParticipants.insert(targetActorNr);
    }
    // Raised after the set is updated, so a listener that reads MutedParticipants sees the new
    // state.
    ToggleParticipantEvent.Raise(targetActorNr, canSpeak);
}

void RelayVoiceManager::OnHostToggleMicAllParticipants(bool canSpeak, const DeliveryInfo& info) {
    if (!FromHost(RoomCalls::HostToggleMicAllParticipants, info)) return;
    HostToggleMicParticipant(canSpeak);
    // Must be stored before the event is raised. For canSpeak false, ToggleMicrophoneOthers
    // switches its toggle on, which calls ToggleMicAllParticipants(false); that returns early only
    // because this field is already true. With the old value the master would send the call again.
    _allParticipantsMuted = !canSpeak;
    // A call for everybody replaces the individual mutes, in both directions.
    _mutedParticipants.clear();
    ToggleAllParticipantsEvent.Raise(canSpeak);
}

// Only the host moderates: a call from a member that was not the master when the server took it is refused,
// buffered replays included (the server keeps the sender's role with the call).
bool RelayVoiceManager::FromHost(std::string_view call, const DeliveryInfo& info) const {
    if (info.senderWasMaster) return true;
    Engine::Console::LogWarning("Ignoring " + std::string(call) + " from actor " +
                                    std::to_string(info.senderActor) + ", who is not the host.",
                                this);
    return false;
}

// Without a view this is false, so the host actions send nothing.
bool RelayVoiceManager::IsMasterClient() const {
    const Platform::Room::NetworkView* view = View();
    return view && view->Client().IsMasterClient();
}

// Recording and transmitting are switched together. Without a recorder nothing happens, but the
// callers still keep their flags.
void RelayVoiceManager::SetRecorder(bool on) {
    if (Platform::Room::VoiceRecorder* recorder = _recorder.Get()) {
        recorder->SetRecordingEnabled(on);
        recorder->SetTransmitEnabled(on);
    }
}

}  // namespace Zyvo::Collaboration
