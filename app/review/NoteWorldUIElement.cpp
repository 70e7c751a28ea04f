/*
 * Places a note where the selection ray hit a model part and shows it through a relayed call.
 * InitializeNote only gathers the data and sends it; the texts, colour, pose and parent are set in
 * RelayInitializeNote, which Awake registers on the note's own view. The part travels as a root id
 * and a part id, and the receiver looks it up again with NestedObjectRoot::Find.
 */
#include "app/review/NoteWorldUIElement.hpp"

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/InteractionManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Tools {

using namespace Engine;
namespace Calls = Collaboration::RoomCalls;

void NoteWorldUIElement::Awake() {
    if (Platform::Room::NetworkView* view = View()) {
        view->AddCallHandler(std::string(Calls::RelayInitializeNote), *this,
                             &NoteWorldUIElement::RelayInitializeNote);
    }
}

// Takes the handlers off the view again, since they were registered with this object as their
// target.
void NoteWorldUIElement::OnDestroy() {
    if (Platform::Room::NetworkView* view = View()) view->RemoveCallHandlers(*this);
}

// The look direction is the reversed normal with its height dropped, so the panel stays upright on
// a sloped surface: a normal of (0.6, 0.8, 0) gives a look of (-0.6, 0, 0).
Quaternion NoteWorldUIElement::FacingOut(Vector3 normal) {
    const Vector3 look(-normal.x, 0, -normal.z);
    // Straight up or down leaves no direction to face.
    if (look.x * look.x + look.z * look.z < 1e-10f) return Quaternion::Identity();
    return Quaternion::LookRotation(look);
}

// Needs a selected NestedInteractableObject with a root, and a view on this note; without them it
// returns before anything is sent. It changes nothing on the note itself.
void NoteWorldUIElement::InitializeNote(const std::string& noteText) {
    Shell::InteractionManager* interaction = Shell::InteractionManager::INSTANCE();
    Shell::ICollabInteractableObject* selected = interaction ? interaction->SelectedObject() : nullptr;
    auto* part = dynamic_cast<Collaboration::NestedInteractableObject*>(selected);
    Collaboration::NestedObjectRoot* root = part ? part->_RootObject.Get() : nullptr;
    if (!root || !View()) return;
    const RaycastHit& hit = interaction->SelectedObjectHit();
    // Moves the panel off the surface along the normal: a hit at z = 2 with normal (0, 0, 1) puts
    // it at z = 2.05.
    const Vector3 position = hit.point + hit.normal * _hitPointOffset;
    Shell::CollabConnectedEntityBase* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    // Without a local player the note is white.
    const Color colour = local ? local->GetPlayerColor() : Color::White();
    // The arguments must keep the order and types of RelayInitializeNote's parameters, because the
    // call names its handler and is not checked against it here.
    View()->Call(Calls::RelayInitializeNote, Platform::Room::CallTarget::AllBufferedViaServer, noteText,
                 part->GetSceneObject().Name(), colour, root->_RootID, part->PartID(), position,
                 FacingOut(hit.normal));
}

// Sends no call, so used alone it recolours the note on this client only. Unset references are
// skipped.
void NoteWorldUIElement::SetColor(Color color) {
    if (_partNameText) _partNameText->color = color;
    if (_highlight) _highlight->color = color;
    if (_noteText) _noteText->color = color;
}

void NoteWorldUIElement::RelayInitializeNote(std::string noteText, std::string partNameText, Color noteColor,
                                             std::int32_t rootID, std::int32_t objectID, Vector3 position,
                                             Quaternion rotation) {
    if (_noteText) _noteText->SetText(std::move(noteText));
    if (_partNameText) _partNameText->SetText(std::move(partNameText));
    SetColor(noteColor);
    // The pose was computed from a world hit point, so it is applied before the note gets its
    // parent below.
    GetTransform().SetPositionAndRotation(position, rotation);
    // A part not there yet (a model still loading) leaves the note where it is, without a parent.
    if (auto* part = Collaboration::NestedObjectRoot::Find(rootID, objectID))
        GetTransform().SetParent(&part->GetTransform(), true);
}

}  // namespace Zyvo::Tools
