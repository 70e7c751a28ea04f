#pragma once

#include <map>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "platform/room/protocol/Value.hpp"

namespace Zyvo::Platform::Room {

using Properties = std::map<std::string, Value>;

// One member of the current room as this client knows it.
struct RoomMember {
    int actorNumber = 0;
    std::string nickname;
    Properties properties;
    bool isLocal = false;
    // A local value the application hangs on the member (its player object); never sent.
    Engine::Ref<Engine::Object> applicationTag;

    // The tag's text form, or empty without a tag.
    std::string TagText() const { return applicationTag ? applicationTag->ToString() : std::string(); }
};

// What a receiver knows of a call, an event or a stream update: who sent it (the server's word), whether that
// member was master client when the server took it, and when it was sent on the room clock.
struct DeliveryInfo {
    int senderActor = 0;
    bool senderWasMaster = false;
    double sentTime = 0;
};

// A room event as received.
struct RoomEvent {
    std::uint8_t code = 0;
    Value content;
    int senderActor = 0;
    double sentTime = 0;
};

// A frame of another member's voice: 16-bit samples as floats in [-1, 1].
struct VoiceFrame {
    int senderActor = 0;
    int sequence = 0;
    int sampleRate = 0;
    std::vector<float> samples;
};

}  // namespace Zyvo::Platform::Room
