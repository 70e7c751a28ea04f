#pragma once

#include <array>

#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// Makes an object's local pose follow its owner on the other members: the owner streams the local position
// and rotation through the object's view; every other member buffers the received states with their send
// times and shows the object `InterpolationDelay` seconds in the past, between the two states around that
// moment, or glides toward the newest state when none is new enough. Scale is not synchronised. Observe it
// with the view.
class CollabNetworkTransform : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(CollabNetworkTransform, Platform::Room::NetworkBehaviour)
public:
    struct State {
        // Send time on the room clock, seconds.
        double timestamp = 0;
        Engine::Vector3 pos;
        Engine::Quaternion rot{0, 0, 0, 0};
    };
    static constexpr int BufferSize = 20;

    CollabNetworkTransform() = default;

    // The received states, newest first; a copy has received none.
    NotCopied<std::array<State, BufferSize>> m_BufferedState;
    NotCopied<int> m_TimestampCount;
    double InterpolationDelay = 0.15;

    void OnSerializeView(Platform::Room::ViewStream& stream,
                         const Platform::Room::DeliveryInfo& info) override;
    void Update() override;

protected:
    // The room clock now; tests replace it.
    virtual double RoomTime() const;
};

}  // namespace Zyvo::Collaboration
