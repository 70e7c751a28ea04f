/*
 * Offers three ways of teleporting a user to prepared places. With points of interest,
 * CustomPointerEvents watches what the pointer hits, arms a snap teleport while it rests on a
 * marker and runs it when the pointer is released; the marker then hides until the next teleport.
 * Teleport buttons spread their arrivals around a centre, using an angle shared with the room.
 * Lobby markers listen to ordinary teleports and pass on a user who lands close enough. The rig's
 * teleporter is looked up when needed, and where it is missing the code skips the step or takes
 * another path.
 */
#include "app/showroom/PointsOfInterest.hpp"

#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/showroom/ShowroomText.hpp"
#include "app/steps/DocentraSDKExtensionMethods.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

using Interactions::ZyvoTeleporter;

namespace {

// Null when there is no rig, so callers have to check the result.
ZyvoTeleporter* RigTeleporter() {
    Shell::VRReferenceAssigner* rig = Shell::VRReferenceAssigner::INSTANCE();
    return rig ? rig->Teleporter() : nullptr;
}

Engine::Quaternion Yaw(float degrees) { return Engine::Quaternion::Euler(0, degrees, 0); }

}  // namespace

// ---- points of interest

void POIObject::Initialize(const std::string& pOIName, bool showPOIName, Engine::Color pOIColor, float width,
                           float height, bool useFixedOrientation, std::int32_t teleportOrientation,
                           Engine::Vector3 position) {
    _pOIName = pOIName;
    _showPOIName = showPOIName;
    _pOIColor = pOIColor;
    _width = width;
    _height = height;
    _useFixedOrientation = useFixedOrientation;
    _teleportOrientation = teleportOrientation;
    Engine::Transform& self = GetTransform();
    // The parts are found by child order: the mesh first, the arrow second. If one of the three
    // references is missing, all are looked up again, which also replaces those that were set by
    // hand.
    if (!_pOIMesh || !_pOIArrow || !_pOICollider) {
        if (self.ChildCount() > 0) _pOIMesh = &self.GetChild(0).GetSceneObject();
        if (self.ChildCount() > 1) _pOIArrow = &self.GetChild(1).GetSceneObject();
        _pOICollider = GetComponent<Engine::BoxCollider>();
    }
    // The check for an existing plate keeps a repeated call from adding a second one.
    if (_showPOIName && !_pOITxtName) {
        _pOITxtName = &ShowroomText::CreateNamePlate(GetTransform(), _pOIName, 1.5f * _height);
    }
    if (_pOICollider) {
        _pOICollider->SetSize({_width, _height, _width});
        // Half the height as centre puts the bottom of the box at the marker's origin: a height of
        // 2 gives a centre of 1 and a box from 0 to 2.
        _pOICollider->SetCenter({0, 0.5f * _height, 0});
    }
    if (_pOIMesh) {
        _pOIMesh->GetTransform().SetLocalScale({_width, _height, _width});
        if (auto* renderer = _pOIMesh->GetComponent<Engine::Renderer>()) {
            if (Engine::Material* material = renderer->GetMaterial()) {
                material->SetColor("_Color", _pOIColor);
                // The arrow takes over the mesh's material, so the colour change in Highlight
                // shows on both.
                if (_pOIArrow)
                    if (auto* arrow = _pOIArrow->GetComponent<Engine::Renderer>())
                        arrow->SetSharedMaterial(material);
            }
        }
    }
    self.SetPosition(position);
    // The arrow shows the arrival direction, so it is hidden when none is fixed. HidePOI and
    // ShowPOI touch it only under the same flag, which keeps it hidden.
    if (_useFixedOrientation) {
        self.SetRotation(Yaw(static_cast<float>(_teleportOrientation)));
    } else if (_pOIArrow) {
        _pOIArrow->SetActive(false);
    }
}

void POIObject::Highlight(bool isHighlighted) {
    if (!_pOIMesh) return;
    if (auto* renderer = _pOIMesh->GetComponent<Engine::Renderer>())
        if (Engine::Material* material = renderer->GetMaterial())
            material->SetColor("_Color", isHighlighted ? _highLightColor : _pOIColor);
}

void POIObject::HidePOI() {
    if (_pOIMesh) _pOIMesh->SetActive(false);
    if (_useFixedOrientation && _pOIArrow) _pOIArrow->SetActive(false);
    if (_pOICollider) _pOICollider->SetEnabled(false);
    if (_pOITxtName) _pOITxtName->GetSceneObject().SetActive(false);
    // Dropping an earlier subscription first means that hiding a marker twice still leaves just
    // one.
    Unsubscribe();
    if (ZyvoTeleporter* teleporter = RigTeleporter()) {
        // The teleporter is remembered so that Unsubscribe reaches the one subscribed to, even if
        // the rig has another by then.
        _hiddenUntil = teleporter;
        teleporter->AfterTeleport.Add(this, "PlayerTeleported",
                                      [this](Platform::Vr::PlayerController* c, ZyvoTeleporter& t,
                                             Engine::Vector3 d) { PlayerTeleported(c, t, d); });
    }
}

void POIObject::ShowPOI() {
    if (_pOIMesh) _pOIMesh->SetActive(true);
    if (_useFixedOrientation && _pOIArrow) _pOIArrow->SetActive(true);
    if (_pOICollider) _pOICollider->SetEnabled(true);
    if (_pOITxtName) _pOITxtName->GetSceneObject().SetActive(true);
    Unsubscribe();
}

// The destination does not matter: whichever teleport comes next brings the marker back. ShowPOI
// unsubscribes from AfterTeleport while that event is being raised, so the event has to allow
// removal from inside a handler.
void POIObject::PlayerTeleported(Platform::Vr::PlayerController*, ZyvoTeleporter&, Engine::Vector3) {
    ShowPOI();
}

void POIObject::Unsubscribe() {
    if (ZyvoTeleporter* teleporter = _hiddenUntil.Get()) teleporter->AfterTeleport.RemoveAll(this);
    _hiddenUntil = nullptr;
}

void POIObject::OnDestroy() { Unsubscribe(); }

void POIObject::Update() {
    if (!_showPOIName || !_pOITxtName) return;
    Shell::CollabConnectedEntityBase* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (!local || !local->PivotTransform()) return;
    Engine::Transform& plate = _pOITxtName->GetTransform();
    // The plate's forward axis points away from the viewer, along the line from the viewer through
    // the plate: a viewer at the origin and a plate at (0, 0, 5) give the direction (0, 0, 1).
    plate.SetRotation(
        Engine::Quaternion::LookRotation(plate.Position() - local->PivotTransform()->Position()));
}

// ---- the pointer's snap teleport

std::function<void()>& CustomPointerEvents::OnPointerDisabled() {
    // There is one slot for all pointers. Enter fills it, Exit empties it and a release uses it
    // up, so a later assignment replaces an action still waiting.
    static std::function<void()> slot;
    return slot;
}

void CustomPointerEvents::Start() {
    if (!_toolkitPointer) _toolkitPointer = GetComponent<Platform::Vr::Toolkit::Pointer>();
}

void CustomPointerEvents::Update() {
    Platform::Vr::Toolkit::Pointer* pointer = _toolkitPointer.Get();
    if (!pointer) return;
    if (pointer->IsActivated()) {
        _pointerJustDisabled = false;
        Engine::Collider* collider = pointer->CurrentHit() ? pointer->CurrentHit()->collider.Get() : nullptr;
        Engine::Collider* previous = _previousCollider.Get();
        if (collider != previous) {
            // Exit has to run before Enter. It empties the slot and turns the toolkit's teleport
            // back on, so the other order would undo the new marker's setup when the pointer
            // passes directly from one marker to the next.
            if (previous) Exit(previous);
            if (collider) Enter(*collider);
        }
        // The collider is kept through a release, so the first different hit of the next
        // activation still runs Exit and removes the marker's highlight.
        _previousCollider = collider;
    } else if (!_pointerJustDisabled) {
        // The action is taken out and the slot cleared before it runs, so it cannot run twice. The
        // explicit reset is needed because a moved-from std::function may still hold something.
        std::function<void()> release = std::move(OnPointerDisabled());
        OnPointerDisabled() = nullptr;
        if (release) release();
        _pointerJustDisabled = true;
    }
}

void CustomPointerEvents::SetPointerCursor(bool visible) {
    Platform::Vr::Toolkit::Pointer* pointer = _toolkitPointer.Get();
    auto* renderer =
        pointer
            ? dynamic_cast<Platform::Vr::Toolkit::StraightPointerRenderer*>(pointer->pointerRenderer.Get())
            : nullptr;
    // Only a straight pointer renderer has its cursor switched; with another renderer the call has
    // no effect.
    if (renderer && renderer->Cursor()) renderer->Cursor()->SetActive(visible);
}

void CustomPointerEvents::Enter(Engine::Collider& collider) {
    if (!collider.GetSceneObject().CompareTag("POI")) return;
    POIObject* marker = collider.GetComponent<POIObject>();
    if (!marker) return;
    marker->Highlight(true);
    SetPointerCursor(false);
    // With the toolkit's own teleport off, releasing on a marker triggers the snap teleport alone
    // and not both.
    if (_toolkitPointer) _toolkitPointer->enableTeleport = false;
    // A checked reference is captured because the marker may be destroyed before the pointer is
    // released.
    Engine::Ref<POIObject> target = marker;
    OnPointerDisabled() = [this, target] {
        if (POIObject* m = target.Get()) SnapTeleport(*m);
    };
}

void CustomPointerEvents::Exit(Engine::Collider* collider) {
    if (collider && collider->GetSceneObject().CompareTag("POI")) {
        if (POIObject* marker = collider->GetComponent<POIObject>()) marker->Highlight(false);
        SetPointerCursor(true);
        if (_toolkitPointer) _toolkitPointer->enableTeleport = true;
    }
    // Cleared for every collider left, so a release away from a marker teleports nobody.
    OnPointerDisabled() = nullptr;
}

void CustomPointerEvents::SnapTeleport(POIObject& marker) {
    ZyvoTeleporter* teleporter = RigTeleporter();
    Shell::CollabConnectedEntityBase* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    Engine::Transform* pivot = local ? local->PivotTransform() : nullptr;
    const Engine::Vector3 p = marker.GetTransform().Position();
    if (teleporter) {
        if (marker.UseFixedOrientation() && pivot) {
            const float yaw = pivot->LocalEulerAngles().y;
            // Subtracting the pivot's local yaw cancels the way the head is turned inside the rig.
            // With orientation 90 and a yaw of 30 the rig gets -120; the head adds its 30 and
            // looks along -90, which is 90 - 180.
            teleporter->Teleport(p, Yaw(static_cast<float>(marker.TeleportOrientation()) - 180 - yaw), false);
            // The pivot, not the rig's origin, stands above the marker.
            if (Engine::SceneObject* rigRoot = Shell::VRReferenceAssigner::GetEnabledCameraRigObject()) {
                // The rig is shifted by its offset from the head: for a marker at x 5, a rig at 5
                // and a head at 5.3, the rig goes to 4.7 and the head to 5. The height comes
                // straight from the marker.
                const Engine::Vector3 rig = rigRoot->GetTransform().Position();
                const Engine::Vector3 head = pivot->Position();
                rigRoot->GetTransform().SetPosition({p.x + rig.x - head.x, p.y, p.z + rig.z - head.z});
            }
        } else {
            teleporter->Teleport(p);
        }
    }
    // Exit runs only while the pointer is active, so without this line the toolkit's teleport
    // would stay off after the release.
    if (_toolkitPointer) _toolkitPointer->enableTeleport = true;
    marker.HidePOI();
}

// ---- teleport buttons

void TeleportButton::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::SetDegreeOffset), *this, &TeleportButton::SetDegreeOffset);
    if (_buttonTriggerEventPasser)
        _buttonTriggerEventPasser->OnTriggerEnterEvent.Add(
            this, "Pressed", [this](Engine::Collider& other, auto&) { ButtonPressed(other); });
    if (_buttonPointerClickTrigger)
        _buttonPointerClickTrigger->OnPlayerClick.Add(this, "Clicked", [this] { ButtonClicked(); });
}

void TeleportButton::OnDestroy() {
    if (_buttonTriggerEventPasser) _buttonTriggerEventPasser->OnTriggerEnterEvent.RemoveAll(this);
    if (_buttonPointerClickTrigger) _buttonPointerClickTrigger->OnPlayerClick.RemoveAll(this);
}

// Moves the shared angle on before using it, so successive arrivals stand at different places.
// With an offset of 90 and an increment of 45 this arrival stands at 135 and the next at 180. The
// new total is sent rather than the step, so a later member needs only the last value.
void TeleportButton::NextArrival(Engine::Vector3& destination, Engine::Quaternion& rotation) {
    _degreeOffset += _degreeOffsetIncrement;
    View()->Call(RoomCalls::SetDegreeOffset, Platform::Room::CallTarget::AllBuffered, _degreeOffset);
    const Engine::Vector3 centre =
        _destinationCenterTransform ? _destinationCenterTransform->Position() : Engine::Vector3{};
    destination =
        centre + Work::DocentraSDKExtensionMethods::DegreeToVector3(_degreeOffset) * _distanceFromCenter;
    // Arrivals face the centre. The distance must not be 0, as the direction would then have no
    // length.
    rotation = Engine::Quaternion::LookRotation(centre - destination, Engine::Vector3::Up());
}

void TeleportButton::ButtonPressed(Engine::Collider& other) {
    auto* player =
        Work::DocentraSDKExtensionMethods::GetColliderComponent<Shell::CollabConnectedEntityBase>(other);
    // Only the client that owns the touching player goes on; otherwise each member that sees the
    // contact would advance the angle.
    if (!player || !player->View() || !player->View()->IsMine()) return;
    Engine::Vector3 destination;
    Engine::Quaternion rotation;
    NextArrival(destination, rotation);
    ZyvoTeleporter* teleporter = RigTeleporter();
    // A VR player is moved by the rig's teleporter to the floor point. Other players, or a VR
    // player without a teleporter, get a view pose 1.5 above it.
    if (dynamic_cast<Shell::CollabVRPlayer*>(player) && teleporter) {
        teleporter->Teleport(destination, rotation, false);
    } else {
        player->TeleportToView({destination + Engine::Vector3{0, 1.5f, 0}, rotation});
    }
}

// A pointer click brings no collider to identify a player, so the local player is the one moved.
void TeleportButton::ButtonClicked() {
    Engine::Vector3 destination;
    Engine::Quaternion rotation;
    NextArrival(destination, rotation);
    if (Shell::CollabConnectedEntityBase* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE())
        local->TeleportToView({destination + Engine::Vector3{0, 1.5f, 0}, rotation});
}

// ---- lobby markers

void LobbyTeleportMarker::SetActive(bool active) {
    GetSceneObject().SetActive(active);
    // The subscription made in Start outlasts hiding the object, so Teleported has to check the
    // active state itself.
    _active = active;
}

void LobbyTeleportMarker::Start() {
    if (ZyvoTeleporter* teleporter = RigTeleporter()) {
        _teleporter = teleporter;
        teleporter->OnTeleport.Add(
            this, "Teleported",
            [this](Platform::Vr::PlayerController*, ZyvoTeleporter&, Engine::Vector3 q) { Teleported(q); });
    }
}

void LobbyTeleportMarker::OnDestroy() {
    if (ZyvoTeleporter* teleporter = _teleporter.Get()) teleporter->OnTeleport.RemoveAll(this);
}

void LobbyTeleportMarker::Update() {
    Shell::VRReferenceAssigner* rig = Shell::VRReferenceAssigner::INSTANCE();
    Engine::Transform* head = rig ? rig->HeadTransform() : nullptr;
    if (!head || !_iconTransform) return;
    // The target is the head's position mirrored through the marker, so the icon's forward axis
    // points away from the user: a marker at x 3 and a head at x 1 give 5. The next line keeps
    // only the yaw, so the icon stays upright.
    _iconTransform->LookAt(GetTransform().Position() * 2.0f - head->Position(), Engine::Vector3::Up());
    _iconTransform->SetLocalEulerAngles({0, _iconTransform->LocalEulerAngles().y, 0});
}

void LobbyTeleportMarker::Teleported(Engine::Vector3 destination) {
    // The radius is measured in three dimensions, so a landing point on another floor counts by
    // its height too. An active marker needs its connected point set, because a landing inside the
    // radius uses it directly.
    if (!Active() || Engine::Vector3::Distance(destination, GetTransform().Position()) > _teleportRadius)
        return;
    if (ZyvoTeleporter* teleporter = _teleporter.Get())
        teleporter->MovePlayerInstantly(_connectedPoint->Position(), _connectedPoint->Rotation(), true,
                                        false);
    OnPlayerUsedLadder.Raise();
}

}  // namespace Zyvo::Collaboration
