/*
 * Turns a grab on the dispenser into a networked copy in the same hand. The grab handler allocates
 * a view id, makes the local copy, has the other members make theirs under the same id and passes
 * the copy to the hand a frame later. Letting go sends that id to every member, the sender
 * included, and each destroys its own copy. _cloneViews is the local list in which an id is
 * matched to its copy.
 */
#include "app/showroom/CloneableGrabObject.hpp"

#include <algorithm>
#include <string>

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Console.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Interactions::ZyvoGrabbable;
using Interactions::ZyvoGrabber;
using Platform::Room::CallTarget;
using Platform::Room::NetworkView;

namespace {
constexpr std::string_view GrabTag = "CloneAndGrabObject";
constexpr std::string_view DropTag = "OnCloneDropped";
}  // namespace

void CloneableGrabObject::Awake() {
    if (ZyvoGrabbable* grab = _grabbable.Get()) {
        grab->OnObjectGrab.Add(this, GrabTag,
                               ZyvoGrabbable::Handler([this](Platform::Vr::Grabber* hand, ZyvoGrabbable& g) {
                                   CloneAndGrabObject(ZyvoGrabber::From(hand), g);
                               }));
    }
    // A kinematic body is not moved by forces or gravity, so the dispenser stays in place.
    if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
    if (Engine::SceneObject* clone = _clone.Get()) clone->SetActive(false);
    if (NetworkView* view = View()) {
        view->AddCallHandler(std::string(RoomCalls::CreateCloneOverNetwork), *this,
                             &CloneableGrabObject::CreateCloneOverNetwork);
        view->AddCallHandler(std::string(RoomCalls::DestroyCloneOverNetwork), *this,
                             &CloneableGrabObject::DestroyCloneOverNetwork);
    }
}

void CloneableGrabObject::OnDestroy() {
    if (ZyvoGrabbable* grab = _grabbable.Get()) grab->OnObjectGrab.RemoveAll(this);
}

// Shared by the grabbing member and the members that receive the call, so copies are built the
// same way everywhere. A null result means that the copy has no usable view and is not listed.
NetworkView* CloneableGrabObject::MakeCopy(int id, Engine::SceneObject*& copy) {
    copy = nullptr;
    Engine::SceneObject* clone = _clone.Get();
    if (!clone) {
        Engine::Console::LogError("The dispenser " + GetSceneObject().Name() + " has no template to copy.",
                                  this);
        return nullptr;
    }
    copy =
        &Object::Instantiate(*clone, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
    // The template is hidden in Awake, so its copy has to be shown explicitly.
    copy->SetActive(true);
    NetworkView* view = copy->GetComponent<NetworkView>();
    if (!view) {
        Engine::Console::LogError("The template of " + GetSceneObject().Name() + " has no network view.",
                                  this);
        return nullptr;
    }
    // The id was allocated through the dispenser's client, so the copy's view is bound to that
    // client before it takes the id.
    if (const NetworkView* own = View()) view->SetClient(own->Client());
    view->SetViewId(id);
    _cloneViews.emplace_back(view);
    return view;
}

void CloneableGrabObject::CloneAndGrabObject(ZyvoGrabber* grabber, ZyvoGrabbable&) {
    NetworkView* own = View();
    if (!own) {
        Engine::Console::LogError("The dispenser " + GetSceneObject().Name() + " has no network view.", this);
        return;
    }
    // Room ids are the master's to give; any other member takes one of its own range, so that every copy
    // keeps an identity of its own.
    Platform::Room::RoomClient& client = own->Client();
    const int id = client.IsMasterClient() ? client.AllocateRoomViewId() : client.AllocateViewId();
    Engine::Console::Log(std::to_string(id), this);
    Engine::SceneObject* copy = nullptr;
    // The local copy comes first: if it fails, the others are not told and make no copies.
    if (!MakeCopy(id, copy)) return;
    // Others, not All, because this member has just made its own copy.
    own->Call(RoomCalls::CreateCloneOverNetwork, CallTarget::Others, id);
    ZyvoGrabbable* copyGrab = copy->GetComponent<ZyvoGrabbable>();
    if (!copyGrab) {
        Engine::Console::LogError("Trying to clone " + GetSceneObject().Name() +
                                      " but the clone does not have a ZyvoGrabbable script?!",
                                  this);
        return;
    }
    StartCoroutine(GrabNextFrame(copyGrab, grabber));
}

// Hands the copy over one frame later, outside the dispenser's own grab event that is still being
// handled when this starts.
Engine::Coroutine CloneableGrabObject::GrabNextFrame(Engine::Ref<ZyvoGrabbable> grabbable,
                                                     Engine::Ref<ZyvoGrabber> grabber) {
    // The drop handler goes on before the grab, so that even a release right after it is seen.
    grabbable->OnObjectRelease.Add(
        this, DropTag, ZyvoGrabbable::Handler([this](Platform::Vr::Grabber* hand, ZyvoGrabbable& g) {
            OnCloneDropped(ZyvoGrabber::From(hand), g);
        }));
    co_await Engine::NextFrame{};
    // Either object may have been destroyed during the wait, so both references are checked again.
    if (grabbable && grabber) grabber->GrabGrabbable(*grabbable);
}

void CloneableGrabObject::CreateCloneOverNetwork(int id) {
    Engine::SceneObject* copy = nullptr;
    MakeCopy(id, copy);
}

void CloneableGrabObject::OnCloneDropped(ZyvoGrabber*, ZyvoGrabbable& grabbedObj) {
    Engine::Console::Log("Dropped", this);
    NetworkView* view = grabbedObj.GetComponent<NetworkView>();
    if (!view) {
        Engine::Console::LogError("Trying to get relayview from " + grabbedObj.GetSceneObject().Name() +
                                      " but it does not have one!",
                                  this);
        return;
    }
    // The view id is what the members' copies have in common, so it is sent to name the copy. All
    // includes this member, whose copy goes the same way as the others.
    if (NetworkView* own = View())
        own->Call(RoomCalls::DestroyCloneOverNetwork, CallTarget::All, view->ViewId());
}

void CloneableGrabObject::DestroyCloneOverNetwork(int id) {
    Engine::Console::Log("DestroyCloneOverNetwork", this);
    // References to views that are already destroyed go first, because the search below
    // dereferences every entry.
    std::erase_if(_cloneViews, [](const auto& view) { return !view; });
    auto found = std::find_if(_cloneViews.begin(), _cloneViews.end(),
                              [id](const auto& view) { return view->ViewId() == id; });
    // An id that is not listed, such as one removed by an earlier call, is logged and changes
    // nothing.
    if (found == _cloneViews.end()) {
        Engine::Console::LogError("Trying to get relayview with id:" + std::to_string(id) +
                                      " but it is not present in _cloneViews list!",
                                  this);
        return;
    }
    // The object is fetched before the erase, which invalidates found.
    Engine::SceneObject& copy = (*found)->GetSceneObject();
    _cloneViews.erase(found);
    Object::Destroy(copy);
}

}  // namespace Zyvo::Collaboration
