#pragma once

#include "app/shell/ServiceSlot.hpp"

namespace Zyvo::Tools {

// What dictation and the note editor need of the room beyond the shell's services. Whoever wires the room to
// the tools registers these (`Register(this)` / `Unregister(this)`); while none is registered the tools
// skip the call.

// The room's voice chat (`RelayVoiceManager`). Unregistered: voice chat counts as off and is never switched.
class IRelayVoiceManager : public Shell::RegisteredService<IRelayVoiceManager> {
  public:
    virtual ~IRelayVoiceManager() = default;
    // The local wish to speak.
    virtual bool EnableVoice() const = 0;
    // Stores the wish and, when the host allows voice, switches recording and transmission.
    virtual void ToggleMicrophone(bool isOn) = 0;
};

// The kind of the local player (`CollabConnectedEntityBase::_LOCALPLAYERINSTANCE`). Unregistered: no local
// player, so no desktop or mobile player.
class ILocalPlayerKind : public Shell::RegisteredService<ILocalPlayerKind> {
  public:
    virtual ~ILocalPlayerKind() = default;
    // The local player is a desktop or mobile player (`CollabStandalonePlayer`), who types with a keyboard.
    virtual bool IsStandalonePlayer() const = 0;

    static bool LocalIsStandalone() {
        const ILocalPlayerKind* kind = Registered();
        return kind && kind->IsStandalonePlayer();
    }
};

}  // namespace Zyvo::Tools
