#pragma once

#include <map>

#include "app/collaboration/RoomInteractable.hpp"
#include "app/shell/ServiceSlot.hpp"
#include "core/Event.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

// What the room's components ask of the room manager (`CollabNetworkManager`). The manager registers itself
// for the room client it serves, so that several clients in one process (tests) each find their own; the
// application has one, for `RoomClient::Default()`.
class ICollabRoomManager {
public:
    virtual ~ICollabRoomManager() = default;

    // Registers a networked interactable under its view id; false (with the manager's error) when the id is
    // taken already. A client that is not the master then asks the master for the object's start state.
    virtual bool AddInteractableObject(int id, IRoomInteractable& io) = 0;
    // Unregisters the id (an error when it is not registered).
    virtual void RemoveInteractableObject(int id) = 0;
    // Raised when another member enters the room (`_OnPlayerEnteredRoom`).
    virtual Zyvo::Event<>& OnPlayerEnteredRoom() = 0;

    // The manager of that client, or null while none is registered (or once a component manager is destroyed).
    static ICollabRoomManager* For(const Platform::Room::RoomClient& client) {
        auto found = Slots().find(&client);
        return found == Slots().end() ? nullptr : found->second.Get();
    }
    static void Register(const Platform::Room::RoomClient& client, ICollabRoomManager* manager) {
        Slots()[&client].Set(manager);
    }
    static void Unregister(const Platform::Room::RoomClient& client, const ICollabRoomManager* manager) {
        auto found = Slots().find(&client);
        if (found == Slots().end()) return;
        found->second.ClearIf(manager);
        if (!found->second.Get()) Slots().erase(found);
    }

private:
    static std::map<const Platform::Room::RoomClient*, Shell::ServiceSlot<ICollabRoomManager>>& Slots() {
        static std::map<const Platform::Room::RoomClient*, Shell::ServiceSlot<ICollabRoomManager>> slots;
        return slots;
    }
};

}  // namespace Zyvo::Collaboration
