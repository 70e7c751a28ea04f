/*
 * Holds the parts of one nested model by id and keeps their pose, shown state and owner in step
 * across a room. Awake registers the part calls, OnEnable subscribes to room events, and
 * Initialize, run once the parts exist, checks the tree, starts each record and hooks the resync
 * for joining members. After that, parts change by two routes: call handlers that act on a record
 * or its component, and update events that OnEvent stores as the new server pose. RaiseUpdateEvent
 * packs the same item layout that OnEvent unpacks, so the two must change together.
 */
#include "app/collaboration/NestedObjectRoot.hpp"

#include <vector>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Platform::Room::RoomMember;
using Platform::Room::Value;
using Platform::Room::ValueArray;

namespace {
// The tags tell this root's subscriptions apart; Remove has to be given the same tag as the
// matching Add.
constexpr std::string_view EventTag = "OnEvent";
constexpr std::string_view ResyncTag = "SyncValuesFromServer";
// Must equal the number of items RaiseUpdateEvent packs: two ids, three pose values, three reset
// values and the shown flag, 2 + 3 + 3 + 1 = 9. OnEvent drops an event of another length.
constexpr std::size_t EventLength = 9;
}  // namespace

// ---- model

NestedInteractableObjectInformation* NestedObjectRoot::GetInfoFromID(int32_t objectID) const {
    // A lookup with find leaves the table alone on an unknown id; operator[] would insert an empty
    // entry and change the size that ValidateTree and Initialize count with.
    auto found = _nestedObjectsDic.find(objectID);
    return found == _nestedObjectsDic.end() ? nullptr : found->second.get();
}

void NestedObjectRoot::AddNewInfo(InformationPtr info) {
    if (!info) return;
    while (_nestedObjectsDic.contains(_IdIndex)) ++_IdIndex;
    // Overwrites whatever id the record carried. With ids 0 and 1 taken and the counter at 0, the
    // record gets 2 and the counter ends at 3. Parent and child links are left as they were.
    info->_ID = _IdIndex;
    _nestedObjectsDic[_IdIndex] = std::move(info);
    ++_IdIndex;
}

// Gives null both for a null record and for a record with no part, so handlers can pass the result
// of GetInfoFromID straight in.
NestedInteractableObject* NestedObjectRoot::PartOf(const Information* info) {
    return info ? info->_Object.Get() : nullptr;
}

std::optional<std::string> NestedObjectRoot::ValidateTree() const {
    const auto count = static_cast<int32_t>(_nestedObjectsDic.size());
    auto inRange = [count](int32_t id) { return id >= 0 && id < count; };
    // Finding every id from 0 to n-1 in a table of n entries also proves that there are no other
    // ids: keys 0, 1, 3 give a count of 3 and fail at the missing 2.
    for (int32_t id = 0; id < count; ++id) {
        const Information* info = GetInfoFromID(id);
        if (!info)
            return "part ids are not 0.." + std::to_string(count - 1) + ": " + std::to_string(id) +
                   " is missing";
        if (info->_ID != id)
            return "part " + std::to_string(id) + " carries the id " + std::to_string(info->_ID);
        if (!PartOf(info)) return "part " + std::to_string(id) + " has no part component";
        const int32_t parent = info->_ParentObjectInformationIndex;
        if (parent >= 0) {
            if (!inRange(parent))
                return "part " + std::to_string(id) + " has the unknown parent " + std::to_string(parent);
            const auto& siblings = GetInfoFromID(parent)->_ChildObjectInformationIndex;
            // Exactly one entry is required: none means that parent and child disagree, and two
            // would name the same child twice in every walk over the list.
            if (std::count(siblings.begin(), siblings.end(), id) != 1) {
                return "part " + std::to_string(id) +
                       " is not listed once among the children of its parent " + std::to_string(parent);
            }
        }
        for (int32_t child : info->_ChildObjectInformationIndex) {
            if (!inRange(child))
                return "part " + std::to_string(id) + " has the unknown child " + std::to_string(child);
            if (GetInfoFromID(child)->_ParentObjectInformationIndex != id) {
                return "part " + std::to_string(child) + " is listed as a child of " + std::to_string(id) +
                       " but names another parent";
            }
        }
    }
    // With every link agreeing, a cycle can only run through parents: every walk up must end within n steps.
    for (int32_t id = 0; id < count; ++id) {
        int32_t at = id;
        // A negative parent ends the walk. A lone part 0 that names itself as both parent and
        // child passes the link checks above, but here the walk stays at 0 until steps reaches 2,
        // which exceeds the count of 1, and is reported.
        for (int32_t steps = 0; at >= 0; ++steps) {
            if (steps > count) return "the parents of part " + std::to_string(id) + " form a cycle";
            at = GetInfoFromID(at)->_ParentObjectInformationIndex;
        }
    }
    return std::nullopt;
}

bool NestedObjectRoot::Initialize() {
    const auto count = static_cast<int32_t>(_nestedObjectsDic.size());
    for (int32_t id = 0; id < count; ++id) {
        auto found = _nestedObjectsDic.find(id);
        if (found == _nestedObjectsDic.end()) break;  // reported by the validation below
        // The part's own record replaces the table's, so that the component and the root change
        // one shared object. This comes before the validation because the record taken over may
        // carry other ids or links.
        if (NestedInteractableObject* part = PartOf(found->second.get());
            part && part->_NestedObjectInformation) {
            found->second = part->_NestedObjectInformation;
        }
    }
    if (auto error = ValidateTree()) {
        Engine::Console::LogError(
            "NestedObjectRoot.Initialize(): root " + std::to_string(_RootID) + " refused: " + *error, this);
        return false;
    }
    for (NestedObjectRoot* other : FindObjectsOfType<NestedObjectRoot>(true)) {
        // Only a warning, and this root still starts. The other root must already be initialized,
        // so of two roots with one id the later one reports it. Roots on different clients may
        // share an id.
        if (other != this && other->_initialized && other->_RootID == _RootID &&
            other->Client() == Client()) {
            Engine::Console::LogWarning("NestedObjectRoot.Initialize(): another root has the root id " +
                                            std::to_string(_RootID) +
                                            "; their parts follow each other's events",
                                        this);
            break;
        }
    }
    // Runs only after the tree is accepted, so a refused model has no part started. OnStart itself
    // writes no pose, so the offsets a top-level part measures do not depend on the order of the
    // ids.
    for (int32_t id = 0; id < count; ++id) {
        Information* info = GetInfoFromID(id);
        info->OnStart(PartOf(info)->GetTransform());
    }
    _initialized = true;
    if (Platform::Room::RoomClient* client = Client()) {
        if (CollabNetworkManager* manager = CollabNetworkManager::ForClient(*client)) {
            // Removing first keeps a single subscription if Initialize runs again; otherwise one
            // joiner would set off two resyncs.
            manager->_OnPlayerEnteredRoom.Remove(this, ResyncTag);
            manager->_OnPlayerEnteredRoom.Add(this, ResyncTag, [this] { SyncValuesFromServer(); });
            // Kept so that OnDestroy can find the manager the hook was added to.
            _resyncClient = client;
        } else {
            Engine::Console::LogWarning("No room manager: the nested object is not resent to joining players",
                                        this);
        }
    }
    return true;
}

NestedInteractableObject* NestedObjectRoot::Find(int32_t rootID, int32_t objectID) {
    for (NestedObjectRoot* root : FindObjectsOfType<NestedObjectRoot>()) {
        if (root->_RootID != rootID) continue;
        // A root with the right number but without this part id does not end the search; a record
        // without a part does, and gives null.
        if (Information* info = root->GetInfoFromID(objectID)) return PartOf(info);
    }
    return nullptr;
}

// ---- lifecycle

Platform::Room::RoomClient* NestedObjectRoot::Client() const {
    Platform::Room::NetworkView* view = View();
    return view ? &view->Client() : nullptr;
}

void NestedObjectRoot::Awake() {
    Platform::Room::NetworkView* view = View();
    if (!view) {
        Engine::Console::LogError("NestedObjectRoot: no networked view on the root", this);
        return;
    }
    // Calls arrive by the names registered here. CallForPart sends the part id first, which is why
    // every handler takes it as its first parameter.
    view->AddCallHandler(std::string(RoomCalls::RPCChangeOwnership), *this,
                         &NestedObjectRoot::RPCChangeOwnership);
    view->AddCallHandler(std::string(RoomCalls::RPCUpdateObjectRigidbody), *this,
                         &NestedObjectRoot::RPCUpdateObjectRigidbody);
    view->AddCallHandler(std::string(RoomCalls::RPCSetObjectKinematic), *this,
                         &NestedObjectRoot::RPCSetObjectKinematic);
    view->AddCallHandler(std::string(RoomCalls::RPCResetTransform), *this,
                         &NestedObjectRoot::RPCResetTransform);
    view->AddCallHandler(std::string(RoomCalls::RPCSetTransform), *this, &NestedObjectRoot::RPCSetTransform);
    view->AddCallHandler(std::string(RoomCalls::RPCShowHideObject), *this,
                         &NestedObjectRoot::RPCShowHideObject);
    view->AddCallHandler(std::string(RoomCalls::RPCDisassembleObject), *this,
                         &NestedObjectRoot::RPCDisassembleObject);
    view->AddCallHandler(std::string(RoomCalls::RPCAssembleObject), *this,
                         &NestedObjectRoot::RPCAssembleObject);
    view->AddCallHandler(std::string(RoomCalls::RPCSetInteractable), *this,
                         &NestedObjectRoot::RPCSetInteractable);
    view->AddCallHandler(std::string(RoomCalls::RPCEnableColliders), *this,
                         &NestedObjectRoot::RPCEnableColliders);
}

void NestedObjectRoot::OnEnable() {
    // The client is remembered so that OnDisable unsubscribes from the one used here, whatever the
    // view returns by then.
    _eventClient = Client();
    if (_eventClient) {
        _eventClient->OnRoomEvent.Add(this, EventTag,
                                      [this](const Platform::Room::RoomEvent& e) { OnEvent(e); });
    }
}

void NestedObjectRoot::OnDisable() {
    // Only the room events stop while the root is disabled; the hook for joining members stays
    // until OnDestroy.
    if (_eventClient) _eventClient->OnRoomEvent.Remove(this, EventTag);
    _eventClient = nullptr;
}

void NestedObjectRoot::OnDestroy() {
    // The hook's callback captures this root, so it must be gone before the root is.
    if (_resyncClient) {
        if (CollabNetworkManager* manager = CollabNetworkManager::ForClient(*_resyncClient)) {
            manager->_OnPlayerEnteredRoom.Remove(this, ResyncTag);
        }
        _resyncClient = nullptr;
    }
}

// ---- synchronisation

int NestedObjectRoot::LocalActorNumber() const {
    Platform::Room::RoomClient* client = Client();
    return client ? client->LocalActorNumber() : -1;
}

bool NestedObjectRoot::IsOwnedLocally(const Information& info) const {
    const int local = LocalActorNumber();
    // An ownerless part has owner number 0, so the test for a positive local number keeps a local
    // 0 from matching it.
    return local > 0 && info.OwnerActorNumber() == local;
}

void NestedObjectRoot::RaiseUpdateEvent(const Information& info) {
    Platform::Room::RoomClient* client = Client();
    NestedInteractableObject* part = PartOf(&info);
    if (!client || !part) return;
    // The pose sent is the live local one, not the stored server pose, while the reset pose and
    // shown flag come from the record.
    const Engine::Transform& t = part->GetTransform();
    ValueArray content{Value(_RootID),
                       Value(info._ID),
                       Value(t.LocalPosition()),
                       Value(t.LocalRotation()),
                       Value(t.LocalScale()),
                       Value(info.ResetPosition()),
                       Value(info.ResetRotation()),
                       Value(info.ResetScale()),
                       Value(info.ObjectIsActive())};
    client->RaiseEvent(CollabRaiseEventData::UpdateNestedObjectEvent, Value(std::move(content)));
}

void NestedObjectRoot::CheckIfObjectNeedsUpdating(Information& info) {
    if (!Information::CheckIfChanged(info)) return;
    // A part without an owner also lands here, so a local move of it is undone on every client.
    if (!IsOwnedLocally(info)) {
        info.UpdateLocalTransform();
        return;
    }
    RaiseUpdateEvent(info);
    // PartOf cannot be null here, since CheckIfChanged returns false without a part. Storing the
    // pose just sent makes the next check find no difference, so one move is not broadcast again
    // each frame.
    const Engine::Transform& t = PartOf(&info)->GetTransform();
    info.UpdateServerTransform(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

void NestedObjectRoot::SyncValuesFromServer() {
    Platform::Room::RoomClient* client = Client();
    // Every client with this root hears of the joiner; the master check keeps them from all
    // sending the same parts.
    if (!client || !client->IsMasterClient()) return;
    if (Information* first = GetInfoFromID(0)) SyncValuesRecursively(*first);
}

// Every part goes out with its shown state, hidden ones included, so that a joiner hides what the room hid.
// Parts outside part 0's subtree follow in id order.
void NestedObjectRoot::SyncValuesRecursively(Information& info) {
    std::unordered_set<int32_t> visited;
    std::vector<Information*> pending{&info};
    while (!pending.empty()) {
        Information* at = pending.back();
        pending.pop_back();
        if (!visited.insert(at->_ID).second) continue;
        RaiseUpdateEvent(*at);
        const auto& children = at->_ChildObjectInformationIndex;
        // Children are pushed in reverse because the last one pushed is taken first: for children
        // 1 and 2, part 1 and its subtree go out before part 2.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Information* next = GetInfoFromID(*child)) pending.push_back(next);
        }
    }
    for (const auto& [id, record] : _nestedObjectsDic) {
        if (!visited.contains(id)) RaiseUpdateEvent(*record);
    }
}

void NestedObjectRoot::OnEvent(const Platform::Room::RoomEvent& event) {
    if (event.code != CollabRaiseEventData::UpdateNestedObjectEvent) return;
    const ValueArray* items = event.content.TryGet<ValueArray>();
    // The length is tested before any item is indexed, and every type before the Get calls below,
    // so the order of these conditions matters.
    const bool wellFormed = items && items->size() == EventLength && (*items)[0].Is<int32_t>() &&
                            (*items)[1].Is<int32_t>() && (*items)[2].Is<Engine::Vector3>() &&
                            (*items)[3].Is<Engine::Quaternion>() && (*items)[4].Is<Engine::Vector3>() &&
                            (*items)[5].Is<Engine::Vector3>() && (*items)[6].Is<Engine::Quaternion>() &&
                            (*items)[7].Is<Engine::Vector3>() && (*items)[8].Is<bool>();
    if (!wellFormed) {
        Engine::Console::LogWarning(
            "NestedObjectRoot: ignored a nested object update of another form (from actor " +
                std::to_string(event.senderActor) + ")",
            this);
        return;
    }
    const ValueArray& v = *items;
    // Every enabled root on the client gets the event, so one meant for another root is normal and
    // is passed over without a warning.
    if (v[0].Get<int32_t>() != _RootID) return;
    Information* info = GetInfoFromID(v[1].Get<int32_t>());
    if (!info) return;
    // Stores the pose as well as applying it, so the next CheckIfObjectNeedsUpdating sees no pose
    // difference and does not undo it.
    info->UpdateServerTransform(v[2].Get<Engine::Vector3>(), v[3].Get<Engine::Quaternion>(),
                                v[4].Get<Engine::Vector3>());
    info->SetResetPosition(v[5].Get<Engine::Vector3>());
    info->SetResetRotation(v[6].Get<Engine::Quaternion>());
    info->SetResetScale(v[7].Get<Engine::Vector3>());
    info->SetObjectIsActive(v[8].Get<bool>());
}

void NestedObjectRoot::ChangeObjectOwnerRecursively(Information& info, const RoomMember* newOwner) {
    std::unordered_set<int32_t> visited;
    ChangeObjectOwnerRecursively(info, newOwner, visited);
}

void NestedObjectRoot::ChangeObjectOwnerRecursively(Information& info, const RoomMember* newOwner,
                                                    std::unordered_set<int32_t>& visited) {
    if (!visited.insert(info._ID).second) return;
    const int local = LocalActorNumber();
    // IsOwnedLocally reads the stored owner, so this test has to precede SetOwner. If the local
    // member is actor 3 and owns the part, a new owner 5 or none releases it, while a new owner 3
    // leaves the hold alone.
    if (IsOwnedLocally(info) && (!newOwner || newOwner->actorNumber != local)) {
        if (NestedInteractableObject* part = PartOf(&info)) part->ReleaseFromInteractionManager();
    }
    info.SetOwner(newOwner);
    for (int32_t childId : info._ChildObjectInformationIndex) {
        if (Information* child = GetInfoFromID(childId))
            ChangeObjectOwnerRecursively(*child, newOwner, visited);
    }
}

// ---- call handlers

void NestedObjectRoot::RPCChangeOwnership(int32_t objectID, int32_t playerID) {
    Information* info = GetInfoFromID(objectID);
    if (!info) return;
    Platform::Room::RoomClient* client = Client();
    // When no member is found, the part and its descendants become ownerless.
    const RoomMember* member = client ? client->FindMember(playerID) : nullptr;
    ChangeObjectOwnerRecursively(*info, member);
}

void NestedObjectRoot::RPCUpdateObjectRigidbody(int32_t objectID) {
    if (NestedInteractableObject* part = PartOf(GetInfoFromID(objectID))) part->UpdateRigidbody();
}

void NestedObjectRoot::RPCSetObjectKinematic(int32_t objectID, bool isKinematic) {
    if (NestedInteractableObject* part = PartOf(GetInfoFromID(objectID))) part->SetKinematic(isKinematic);
}

void NestedObjectRoot::RPCResetTransform(int32_t objectID) {
    if (Information* info = GetInfoFromID(objectID)) {
        // The reset pose is not fixed at start-up: update events and RPCDisassembleObject replace
        // it, so this returns the part to the latest one.
        info->UpdateServerTransform(info->ResetPosition(), info->ResetRotation(), info->ResetScale());
    }
}

void NestedObjectRoot::RPCSetTransform(int32_t objectID, Engine::Vector3 position,
                                       Engine::Quaternion rotation, Engine::Vector3 scale) {
    // The reset pose is untouched, so RPCResetTransform can still take the part back.
    if (Information* info = GetInfoFromID(objectID)) info->UpdateServerTransform(position, rotation, scale);
}

void NestedObjectRoot::RPCShowHideObject(int32_t objectID, bool show) {
    Information* info = GetInfoFromID(objectID);
    NestedInteractableObject* part = PartOf(info);
    // A part can only come from a record, so this one test covers both pointers used below.
    if (!part) return;
    if (IsOwnedLocally(*info)) part->ReleaseFromInteractionManager();
    info->SetObjectIsActive(show);
    part->UpdateHiddenObjects(show);
}

void NestedObjectRoot::RPCDisassembleObject(int32_t objectID) {
    Information* info = GetInfoFromID(objectID);
    NestedInteractableObject* part = PartOf(info);
    if (!part) return;
    if (IsOwnedLocally(*info)) part->ReleaseAndDeselect();
    const Engine::Transform& t = part->GetTransform();
    for (int32_t childId : info->_ChildObjectInformationIndex) {
        Information* child = GetInfoFromID(childId);
        // A part listed as its own child is passed over, or it would be moved by its own offset.
        if (!child || child == info) continue;
        const Engine::Vector3 p = t.LocalPosition();
        const Engine::Quaternion r = t.LocalRotation();
        // Puts the child at its start offset, turned with the parent: p (1,0,0), a half turn about
        // y and offset (2,0,0) give (1,0,0) + (-2,0,0) = (-1,0,0). The result is in the space of
        // the parent part's local position and is set as the child's local position, which fits
        // when both transforms hang under the same scene parent.
        const Engine::Vector3 pos = p + r * child->StartLocalPosition();
        child->UpdateServerTransform(pos, r, child->ServerTransform().Scale);
        // The separated place becomes the reset pose, so a later reset brings the child back here
        // and not into its assembled position. The reset scale stays.
        child->SetResetPosition(pos);
        child->SetResetRotation(r);
        child->SetObjectIsActive(true);
    }
    // Only the direct children were shown; a deeper level needs its own call on the child.
    info->SetObjectIsActive(false);
}

void NestedObjectRoot::RPCAssembleObject(int32_t objectID) {
    if (Information* info = GetInfoFromID(objectID)) {
        std::unordered_set<int32_t> visited;
        AssembleObject(*info, visited);
    }
}

// Turns shown descendants back into one shown part by changing shown states only. The part
// reappears at the pose it already had, wherever its children were moved meanwhile.
void NestedObjectRoot::AssembleObject(Information& info, std::unordered_set<int32_t>& visited) {
    if (!visited.insert(info._ID).second) return;
    for (int32_t childId : info._ChildObjectInformationIndex) {
        Information* child = GetInfoFromID(childId);
        if (!child || visited.contains(childId)) continue;
        if (IsOwnedLocally(*child)) {
            if (NestedInteractableObject* part = PartOf(child)) part->ReleaseAndDeselect();
        }
        // A hidden child may itself be taken apart, so its own children are gathered first; a
        // shown child counts as whole. The recursion ends by showing that child, so hiding it must
        // come afterwards. For a chain 0, 1, 2 with only 2 shown, assembling 0 hides 2, shows 1,
        // hides 1 and then shows 0.
        if (!child->ObjectIsActive()) AssembleObject(*child, visited);
        child->SetObjectIsActive(false);
    }
    info.SetObjectIsActive(true);
}

void NestedObjectRoot::RPCSetInteractable(int32_t objectID, bool isInteractable) {
    NestedInteractableObject* part = PartOf(GetInfoFromID(objectID));
    // An unknown id, a record without a part and a part without a grab component all end in null
    // here, and the call has no effect.
    if (Interactions::ZyvoGrabbable* grab = part ? part->GrabComponent() : nullptr)
        grab->SetEnabled(isInteractable);
}

void NestedObjectRoot::RPCEnableColliders(int32_t objectID) { (void)GetInfoFromID(objectID); }

}  // namespace Zyvo::Collaboration
