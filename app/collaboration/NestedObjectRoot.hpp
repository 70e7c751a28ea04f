#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "app/collaboration/NestedInteractableObjectInformation.hpp"
#include "core/NotCopied.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Platform::Room {
struct RoomEvent;
class RoomClient;
}  // namespace Zyvo::Platform::Room

namespace Zyvo::Collaboration {

class NestedInteractableObject;

// The root of a nested model: the table of its parts by part id, and the room synchronisation of those parts.
// The room's networked view on the root's object carries the part calls (the part id first); the owner of a
// part broadcasts its pose in room event 1, and the master sends every part to the others when a member
// enters. A part is named room-wide by (`_RootID`, part id), so `_RootID` must be unique among the roots of a
// room: the model import gives each root its view id.
class NestedObjectRoot : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(NestedObjectRoot, Platform::Room::NetworkBehaviour)
public:
    using Information = NestedInteractableObjectInformation;
    using InformationPtr = std::shared_ptr<NestedInteractableObjectInformation>;

    NestedObjectRoot() = default;

    int32_t _RootID = 0;
    // The next part id to try; a copy starts numbering afresh, as its table starts empty.
    NotCopied<int32_t> _IdIndex;

    const std::map<int32_t, InformationPtr>& NestedObjectsDic() const { return _nestedObjectsDic; }
    // The part's record, or null when no part has that id.
    Information* GetInfoFromID(int32_t objectID) const;
    // Gives the record the next free part id (from `_IdIndex` upward) and stores it.
    void AddNewInfo(InformationPtr info);
    // Called once by the model import after every part exists: takes each part's own record, starts every
    // part and hooks the joiner resync to the room manager. A table that is not a tree (ids 0..n-1, parent
    // and child links that agree, no cycle) is refused with an error, and nothing starts.
    bool Initialize();
    // Why the table is not a well-formed tree; none when it is.
    std::optional<std::string> ValidateTree() const;

    // The part with that root number and part id among the roots on active objects; null for none.
    static NestedInteractableObject* Find(int32_t rootID, int32_t objectID);

    // ---- room synchronisation
    // Once per frame for every shown part: the owner broadcasts a changed pose, anyone else undoes it.
    void CheckIfObjectNeedsUpdating(Information& info);
    // On the master: every part, with its shown state, to the other members.
    void SyncValuesFromServer();
    void SyncValuesRecursively(Information& info);
    void ChangeObjectOwnerRecursively(Information& info, const Platform::Room::RoomMember* newOwner);
    // Room event 1 for this root.
    void OnEvent(const Platform::Room::RoomEvent& event);

    // Call handlers.
    void RPCChangeOwnership(int32_t objectID, int32_t playerID);
    void RPCUpdateObjectRigidbody(int32_t objectID);
    void RPCSetObjectKinematic(int32_t objectID, bool isKinematic);
    void RPCResetTransform(int32_t objectID);
    void RPCSetTransform(int32_t objectID, Engine::Vector3 position, Engine::Quaternion rotation,
                         Engine::Vector3 scale);
    void RPCShowHideObject(int32_t objectID, bool show);
    void RPCDisassembleObject(int32_t objectID);
    void RPCAssembleObject(int32_t objectID);
    void RPCSetInteractable(int32_t objectID, bool isInteractable);
    void RPCEnableColliders(int32_t objectID);

    // Sends a call through the root's view with the part id first; false outside a room or without a view.
    template <class... Args>
    bool CallForPart(std::string_view method, Platform::Room::CallTarget target, int32_t objectID,
                     const Args&... args) {
        Platform::Room::NetworkView* view = View();
        return view && view->Call(method, target, objectID, args...);
    }
    // The local member's actor number on the root's client; -1 outside a room or without a view.
    int LocalActorNumber() const;
    // The part's owner is the local member.
    bool IsOwnedLocally(const Information& info) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RaiseUpdateEvent(const Information& info);
    void AssembleObject(Information& info, std::unordered_set<int32_t>& visited);
    void ChangeObjectOwnerRecursively(Information& info, const Platform::Room::RoomMember* newOwner,
                                      std::unordered_set<int32_t>& visited);
    // The part component of a record, or null.
    static NestedInteractableObject* PartOf(const Information* info);
    Platform::Room::RoomClient* Client() const;

    // A copy starts with an empty table: records belong to the parts of one model.
    NotCopied<std::map<int32_t, InformationPtr>> _nestedObjectsDic;
    NotCopied<bool> _initialized;
    // The client whose events and members this root follows (its view's, taken when enabled).
    NotCopied<Platform::Room::RoomClient*> _eventClient;
    NotCopied<Platform::Room::RoomClient*> _resyncClient;
};

}  // namespace Zyvo::Collaboration
