/*
 * Gives network ownership of an object to the member who grabs it. OnObjectGrab sends the local
 * actor number as a room call; RPCChangeOwnership then makes the current owner let go and has a
 * client that is entitled to it transfer the view. The reset on drop is separate and uses the pose
 * saved by Start.
 */
#include "app/showroom/NetworkedGrabbableObject.hpp"

#include <string>

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Console.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Interactions::ZyvoGrabbable;
using Interactions::ZyvoGrabber;
using Platform::Room::NetworkView;

void NetworkedGrabbableObject::Awake() {
    if (ZyvoGrabbable* grab = _grabbable.Get()) {
        grab->OnObjectGrab.Add(this, "OnObjectGrab",
                               ZyvoGrabbable::Handler([this](Platform::Vr::Grabber* hand, ZyvoGrabbable& g) {
                                   OnObjectGrab(ZyvoGrabber::From(hand), g);
                               }));
        // Read once, here: changing the flag after Awake neither adds nor removes the reset.
        if (_resetPostionOnDrop) {
            grab->OnObjectRelease.Add(
                this, "OnObjectDrop",
                ZyvoGrabbable::Handler([this](Platform::Vr::Grabber* hand, ZyvoGrabbable& g) {
                    OnObjectDrop(ZyvoGrabber::From(hand), g);
                }));
        }
    }
    if (NetworkView* view = View()) {
        view->AddCallHandler(std::string(RoomCalls::RPCChangeOwnership), *this,
                             &NetworkedGrabbableObject::RPCChangeOwnership);
    }
}

void NetworkedGrabbableObject::Start() {
    // A drop returns the object to this pose, not to the place where it was last picked up.
    _startPos = GetTransform().Position();
    _startRot = GetTransform().Rotation();
}

void NetworkedGrabbableObject::OnDestroy() {
    if (ZyvoGrabbable* grab = _grabbable.Get()) {
        grab->OnObjectGrab.RemoveAll(this);
        grab->OnObjectRelease.RemoveAll(this);
    }
}

void NetworkedGrabbableObject::OnObjectGrab(ZyvoGrabber*, ZyvoGrabbable&) {
    NetworkView* view = View();
    if (!view) return;
    const int local = view->Client().LocalActorNumber();
    if (view->OwnerActorNumber() == local) {
        Engine::Console::Log("Not requesting ownership. Already mine.", this);
        return;
    }
    // Ownership does not change yet; that waits until the call is handled.
    view->Call(RoomCalls::RPCChangeOwnership, Platform::Room::CallTarget::AllViaServer, local);
}

void NetworkedGrabbableObject::RPCChangeOwnership(int playerID) {
    NetworkView* view = View();
    if (!view) return;
    Platform::Room::RoomClient& client = view->Client();
    // The member may have left while the call was under way, and the view must not go to someone
    // who is absent.
    if (!client.FindMember(playerID)) {
        Engine::Console::LogWarning(
            "No member " + std::to_string(playerID) + " in the room to take " + GetSceneObject().Name() + ".",
            this);
        return;
    }
    const int local = client.LocalActorNumber();
    // Only the owner that loses the object drops it; a member's own request must not empty its own
    // hand. With owner 2 and playerID 3, client 2 lets go. This comes before the transfer, after
    // which the owner number may no longer match.
    if (view->OwnerActorNumber() == local && playerID != local) {
        if (ZyvoGrabbable* grab = _grabbable.Get()) grab->DropItem(nullptr, true, true);
    }
    // Only the member that controls the view may hand it on (anyone for a takeover view); the others'
    // requests would be refused.
    if (view->IsMine() || view->ownershipOption == Platform::Room::OwnershipOption::Takeover)
        view->TransferOwnership(playerID);
}

// Moves the local transform only and sends no room call.
void NetworkedGrabbableObject::OnObjectDrop(ZyvoGrabber*, ZyvoGrabbable&) {
    GetTransform().SetPosition(_startPos);
    GetTransform().SetRotation(_startRot);
}

}  // namespace Zyvo::Collaboration
