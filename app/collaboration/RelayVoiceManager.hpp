#pragma once

#include <set>
#include <string>

#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/VoiceRecorder.hpp"

namespace Zyvo::Collaboration {

// The local participant's voice in the room: the own wish to speak and the host's permission together decide
// whether the recorder records and transmits. The host mutes one participant or everybody by buffered calls
// on this component's view, so later joiners get the same state; the master client is never muted by them.
class RelayVoiceManager : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(RelayVoiceManager, Platform::Room::NetworkBehaviour)
public:
    RelayVoiceManager() = default;

    // Set in the scene.
    Engine::Ref<Platform::Room::VoiceRecorder> _recorder;

    // The first instance created.
    static RelayVoiceManager* INSTANCE() { return _instance.Get(); }

    bool HostEnableVoice() const { return _hostEnableVoice; }
    void SetHostEnableVoice(bool value) { _hostEnableVoice = value; }
    bool EnableVoice() const { return _enableVoice; }
    void SetEnableVoice(bool value) { _enableVoice = value; }
    bool AllParticipantsMuted() const { return _allParticipantsMuted; }
    void SetAllParticipantsMuted(bool value) { _allParticipantsMuted = value; }
    const std::set<int>& MutedParticipants() const { return _mutedParticipants; }
    void SetMutedParticipants(std::set<int> value) { _mutedParticipants = std::move(value); }

    // Actor number and whether that participant may speak, after a per-participant call was applied.
    Zyvo::Event<int, bool> ToggleParticipantEvent;
    // Whether everybody may speak, after an all-participants call was applied.
    Zyvo::Event<bool> ToggleAllParticipantsEvent;

    // The settings' microphone choice: records from that device and switches the own microphone on.
    void SetMicrophone(const std::string& micName);
    // The own wish to speak; the recorder follows it while the host allows.
    void ToggleMicrophone(bool isOn);
    // Host actions, sent by the master client only and only when they change the state.
    void ToggleMicAllParticipants(bool isOn);
    void ToggleMicSpecificParticipant(int targetActorNr, bool canSpeak);
    // Applies the host's permission to the local recorder; nothing on the master client.
    void HostToggleMicParticipant(bool canSpeak);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHostToggleMicSpecificParticipant(int targetActorNr, bool canSpeak,
                                            const Platform::Room::DeliveryInfo& info);
    void OnHostToggleMicAllParticipants(bool canSpeak, const Platform::Room::DeliveryInfo& info);
    bool FromHost(std::string_view call, const Platform::Room::DeliveryInfo& info) const;
    bool IsMasterClient() const;
    void SetRecorder(bool on);

    inline static Engine::StaticInstance<RelayVoiceManager> _instance;

    // The voice state of the room; a copy starts with the microphone off and the host's permission.
    NotCopied<bool, true> _hostEnableVoice;
    NotCopied<bool> _enableVoice;
    NotCopied<bool> _allParticipantsMuted;
    NotCopied<std::set<int>> _mutedParticipants;
    NotCopied<bool> _boundToSettings;
};

}  // namespace Zyvo::Collaboration
