/*
 * Runs a player's beam from two network calls and a local raycast. Start, on the owner, sends
 * SpawnOnNetwork, which builds the beam; ShowPointer and HidePointer collect reasons and send
 * ShowHidePointer, which switches it on or off. Update first refreshes the hit through
 * HandleRaycast and then, while the beam is shown, lets UpdatePointer apply it, so the hit fields
 * are what joins the two. The object last highlighted is remembered so that its highlight can be
 * ended when the beam moves on.
 */
#include "app/collaboration/CollabPointerBehaviour.hpp"

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Physics.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Shell::HighlightInteractionFlags;
using Shell::IHighlightLibrary;

// Handlers are registered here rather than in Start, because Start already sends a call that this
// same object has to answer.
void CollabPointerBehaviour::Awake() {
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    view->AddCallHandler(std::string(RoomCalls::SpawnOnNetwork), *this,
                         &CollabPointerBehaviour::SpawnOnNetwork);
    view->AddCallHandler(std::string(RoomCalls::ShowHidePointer), *this,
                         &CollabPointerBehaviour::ShowHidePointer);
}

void CollabPointerBehaviour::Start() {
    Platform::Room::NetworkView* view = View();
    if (!view || !view->IsMine() || !view->Client().InRoom()) return;
    // The owner allocates one id and sends it along, so that the beam's view carries the same id
    // on every member.
    const int id = view->Client().AllocateViewId();
    Engine::Transform* direction = _directionPointerTransform.Get();
    const Engine::Vector3 pos = direction ? direction->Position() : GetTransform().Position();
    const Engine::Quaternion rot = direction ? direction->Rotation() : GetTransform().Rotation();
    view->Call(RoomCalls::SpawnOnNetwork, CallTarget::AllBuffered, pos, rot, static_cast<int32_t>(id));
}

void CollabPointerBehaviour::SpawnOnNetwork(Engine::Vector3 pos, Engine::Quaternion rot, int32_t id1) {
    // A beam that already exists is kept, so a repeated call does not create a second one.
    if (_pointer) return;
    PointerBehaviour* blueprint = _pointerBlueprint.Get();
    if (!blueprint) return;
    Engine::SceneObject& beam = Instantiate(blueprint->GetSceneObject(), pos, rot);
    Engine::DontDestroyOnLoad(beam);
    _pointer = beam.GetComponent<PointerBehaviour>();
    if (auto* beamView = beam.GetComponent<Platform::Room::NetworkView>()) {
        // The view is bound to this player's client before it takes the id, since the id was
        // allocated by that client. An id of 0, as SpawnPointer passes, leaves the view without a
        // new one.
        if (Platform::Room::NetworkView* own = View()) beamView->SetClient(own->Client());
        if (id1 > 0) beamView->SetViewId(id1);
    }
    _pointerRenderers.clear();
    for (Engine::MeshRenderer* r : beam.GetComponentsInChildren<Engine::MeshRenderer>(true))
        _pointerRenderers.emplace_back(r);
    if (Engine::Transform* direction = _directionPointerTransform.Get())
        beam.GetTransform().SetParent(direction, true);
    // Clearing the local pose after the parenting puts the beam exactly on the direction
    // transform, whatever pose it was instantiated with.
    beam.GetTransform().SetLocalPosition(Engine::Vector3());
    beam.GetTransform().SetLocalEulerAngles(Engine::Vector3());
    // Starts inactive to match _showPointer, which stays false until ShowHidePointer arrives.
    beam.SetActive(false);
    _currentColor = _normalColor;
    _currentLength = 0;
}

// The ray is cast even while the beam is hidden, which keeps IsHit and RaycastHit current for
// their readers.
void CollabPointerBehaviour::Update() {
    HandleRaycast();
    if (_pointer && _showPointer) UpdatePointer();
}

// No rays are cast while disabled, so an old hit must not go on being reported.
void CollabPointerBehaviour::OnDisable() { _isHit = false; }

void CollabPointerBehaviour::HandleRaycast() {
    const Engine::Transform* direction = _directionPointerTransform.Get();
    std::optional<Engine::RaycastHit> hit;
    if (direction)
        hit = Engine::Physics::Raycast(direction->Position(), direction->Forward(), MaxRayLength,
                                       _pointerLayerMask);
    _isHit = hit.has_value();
    // A miss reports distance 0, so the beam shrinks to nothing.
    _raycastHit = hit ? *hit : Engine::RaycastHit{};
}

void CollabPointerBehaviour::UpdatePointer() {
    PointerBehaviour* pointer = _pointer.Get();
    if (!pointer) return;
    Engine::Transform* hitTransform = _isHit ? _raycastHit.GetTransform() : nullptr;
    // The component is looked up on the hit transform itself; any other hit still sets the beam's
    // length but keeps the normal colour.
    if (hitTransform && hitTransform->GetComponent<CollabInteractableObjectBase>()) {
        pointer->SetPointerColor(_hitColor);
        Engine::SceneObject* hitObject = &hitTransform->GetSceneObject();
        // Highlighting starts only when the target changes, not on each frame, and the previous
        // target is released first so that at most one object is remembered.
        if (hitObject != _lastPointedObject.Get()) {
            ForgetPointedObject();
            _lastPointedObject = hitObject;
            IHighlightLibrary::StartHighlight(hitObject, HighlightInteractionFlags::ButtonPress);
        }
    } else {
        pointer->SetPointerColor(_normalColor);
        ForgetPointedObject();
    }
    pointer->SetLength(_raycastHit.distance);
}

void CollabPointerBehaviour::ForgetPointedObject() {
    IHighlightLibrary::StopHighlight(_lastPointedObject.Get(), HighlightInteractionFlags::ButtonPress);
    _lastPointedObject.Reset();
}

// Reasons add up in the flags, and a call is sent only while the beam is not yet shown.
// _showPointer is not set here but by the ShowHidePointer handler.
void CollabPointerBehaviour::ShowPointer(HighlightInteractionFlags flags) {
    if (!IsMine()) return;
    _showPointerFlags = _showPointerFlags | flags;
    if (_showPointerFlags != HighlightInteractionFlags::None && !_showPointer) {
        View()->Call(RoomCalls::ShowHidePointer, CallTarget::All, true);
    }
}

// Clears only the given reasons: with two flags set, hiding one leaves the beam on, and hiding the
// second sends the call.
void CollabPointerBehaviour::HidePointer(HighlightInteractionFlags flags) {
    if (!IsMine()) return;
    _showPointerFlags = _showPointerFlags & ~flags;
    if (_showPointerFlags == HighlightInteractionFlags::None && _showPointer) {
        View()->Call(RoomCalls::ShowHidePointer, CallTarget::All, false);
        ForgetPointedObject();
    }
}

void CollabPointerBehaviour::ShowHidePointer(bool show) {
    if (PointerBehaviour* pointer = _pointer.Get()) pointer->GetSceneObject().SetActive(show);
    _showPointer = show;
    // Applies colour and length from the latest raycast at once, so the beam does not appear with
    // the look it had when it was last hidden.
    if (show) UpdatePointer();
}

}  // namespace Zyvo::Collaboration
