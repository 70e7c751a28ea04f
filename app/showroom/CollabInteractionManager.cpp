/*
 * Handles the local user's dealings with objects in the room: pulling one along a pointing ray,
 * bringing hidden ones back, and showing a particle to everyone on a teleport. Start waits for the
 * room to be joined, and AssignVR_References then connects the grip and the teleporter. The pull
 * is a coroutine that sets the object's position every frame, in a VR form and a desktop form that
 * share one handle and one current object. Hidden objects form a list with the newest at the end,
 * and the unhide methods take an entry off before showing its object.
 */
#include "app/showroom/CollabInteractionManager.hpp"

#include <algorithm>
#include <cmath>

#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Collaboration {

using Engine::Vector3;
using Platform::Xr::Input;
using Platform::Xr::KeyCode;
using Shell::HighlightInteractionFlags;

namespace {
constexpr std::string_view JoinedTag = "AssignVR_References";
constexpr std::string_view GripTag = "UnhideLastObject";
constexpr std::string_view TeleportTag = "SpawnTeleportParticle";

// A nested part that sits inside an assembled ancestor of its model (the walk ends at the root).
bool MergedIntoAssembledAncestor(const NestedInteractableObject& part) {
    const NestedObjectRoot* root = part._RootObject.Get();
    if (!root || !part._NestedObjectInformation) return false;
    const auto& table = root->NestedObjectsDic();
    int32_t parent = part._NestedObjectInformation->_ParentObjectInformationIndex;
    // The step limit ends the walk even if the parent indices form a ring: with 3 entries in the
    // table it stops after 4 steps. A negative index means that there is no further parent.
    for (std::size_t steps = 0; parent >= 0 && steps <= table.size(); ++steps) {
        auto found = table.find(parent);
        if (found == table.end() || !found->second) return false;
        if (found->second->ObjectIsActive()) return true;
        parent = found->second->_ParentObjectInformationIndex;
    }
    return false;
}

void OpenObjectMenu() {
    Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    if (Shell::RootMenuBase* menu = ui ? ui->RootMenu() : nullptr) menu->TryOpenObjectMenu();
}

float RightTouchpadY() {
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    // Without an input device the axis reads as centred, so the beam keeps its length.
    return input ? input->rightThumbstickAxis.y : 0.0f;
}

}  // namespace

void CollabInteractionManager::Awake() {
    if (!_instance.TryClaim(this)) return;
    Shell::ICollabInteractionManager::Register(this);
    IHiddenObjectList::Register(this);
}

void CollabInteractionManager::Start() {
    const Platform::Room::NetworkView* view = View();
    // The manager that belongs to this view's own client is preferred; the global instance is the
    // fallback.
    CollabNetworkManager* manager = view ? CollabNetworkManager::ForClient(view->Client()) : nullptr;
    if (!manager) manager = CollabNetworkManager::INSTANCE();
    if (!manager) {
        Engine::Console::LogWarning("No room manager: the VR references are never assigned.", this);
        return;
    }
    _roomManager = manager;
    manager->_OnJoinedRoom.Add(this, JoinedTag, [this] { AssignVR_References(); });
}

void CollabInteractionManager::OnDestroy() {
    if (CollabNetworkManager* manager = _roomManager.Get()) manager->_OnJoinedRoom.RemoveAll(this);
    if (Shell::VRInteractionManager* vr = _vrInteractionManager.Get()) vr->RightGripPressed.RemoveAll(this);
    if (Interactions::ZyvoTeleporter* teleporter = _teleporter.Get()) teleporter->OnTeleport.RemoveAll(this);
    Shell::ICollabInteractionManager::Unregister(this);
    IHiddenObjectList::Unregister(this);
    _instance.ClearIf(this);
}

void CollabInteractionManager::AssignVR_References() {
    // The handler takes itself off, so joining again does not run the assignment a second time.
    if (CollabNetworkManager* manager = _roomManager.Get()) manager->_OnJoinedRoom.Remove(this, JoinedTag);
    Shell::VRReferenceAssigner* rig = Shell::VRReferenceAssigner::INSTANCE();
    if (!rig) return;
    // Only the VR kind of interaction manager has the grip event; with another kind this hook is
    // left out.
    if (auto* vr = dynamic_cast<Shell::VRInteractionManager*>(Shell::InteractionManager::INSTANCE())) {
        _vrInteractionManager = vr;
        vr->RightGripPressed.Add(this, GripTag, [this] { UnhideLastObject(); });
    }
    if (Interactions::ZyvoTeleporter* teleporter = rig->Teleporter()) {
        _teleporter = teleporter;
        teleporter->OnTeleport.Add(
            this, TeleportTag,
            [this](Platform::Vr::PlayerController* controller, Interactions::ZyvoTeleporter& t,
                   Vector3 destination) { SpawnTeleportParticle(controller, t, destination); });
    }
}

// ----- remote grab -----

void CollabInteractionManager::StartTractorBeam(Shell::ICollabInteractableObject& object, bool needGrip) {
    auto* ooi = dynamic_cast<CollabInteractableObjectBase*>(&object);
    if (!ooi) {
        Engine::Console::LogWarning("The remote grab needs a networked interactable.", this);
        return;
    }
    StartTractorBeam(*ooi, needGrip);
}

void CollabInteractionManager::StartTractorBeam(CollabInteractableObjectBase& ooi, bool needGrip) {
    // One beam at a time: a running one is stopped and its handle cleared before the new object is
    // recorded.
    if (_tractorBeamRoutine.IsRunning()) StopCoroutine(_tractorBeamRoutine);
    _tractorBeamRoutine.Unwrapped() = {};
    _currentlyGrabbedObject = &ooi;
    Engine::CoroutineHandle handle = Platform::Vr::Toolkit::SdkManager::Instance()
                                         ? StartCoroutine(VRTractorBeam(&ooi, needGrip))
                                         : StartCoroutine(DesktopTractorBeam(&ooi));
    // A routine that ended in its first frame left no handle behind.
    if (handle.IsRunning()) _tractorBeamRoutine = handle;
}

void CollabInteractionManager::StopTractorBeam() {
    // Without a running beam there is no grab to end, so a repeated call does not report a second
    // ungrab.
    if (!_tractorBeamRoutine.IsRunning()) return;
    if (CollabInteractableObjectBase* ooi = _currentlyGrabbedObject.Get()) {
        ooi->OnInteractableObjectUngrabbed();
        // Only the VR routine switches this highlight on, so only VR has to switch it off.
        if (Platform::Vr::Toolkit::SdkManager::Instance()) {
            Shell::IHighlightLibrary::StopHighlight(&ooi->GetSceneObject(),
                                                    HighlightInteractionFlags::ButtonPress);
        }
    }
    StopCoroutine(_tractorBeamRoutine);
    _tractorBeamRoutine.Unwrapped() = {};
}

Engine::Coroutine CollabInteractionManager::VRTractorBeam(Engine::Ref<CollabInteractableObjectBase> ooi,
                                                          bool needGrip) {
    ooi->OnInteractableObjectGrabbed();
    // While kinematic, the object is not pushed by physics between the positions set below.
    ooi->SetObjectKinematic(true);
    Shell::CollabConnectedEntityBase* player = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    auto* pointer = player ? player->GetComponent<CollabPointerBehaviour>() : nullptr;
    Engine::Ref<Engine::Transform> direction = pointer ? pointer->GetDirectionTransform() : nullptr;
    if (!direction) {
        Engine::Console::LogError("The VR remote grab needs the local VR player's pointer.", this);
        ooi->OnInteractableObjectUngrabbed();
        co_return;
    }
    float length = Vector3::Distance(direction->Position(), ooi->GetTransform().Position());
    // The object's offset from the point at the same distance on the ray. It keeps the object from
    // jumping onto the ray: with the hand at the origin pointing along z and the object at (3, 0,
    // 4), length is 5 and difference is (3, 0, -1), so the first frame puts it back at (3, 0, 4).
    // The offset keeps its world direction when the hand turns.
    const Vector3 difference =
        ooi->GetTransform().Position() - (direction->Position() + direction->Forward() * length);
    Shell::IHighlightLibrary::StartHighlight(&ooi->GetSceneObject(), HighlightInteractionFlags::ButtonPress);
    while (true) {
        CollabInteractableObjectBase* object = ooi.Get();
        // Both can be destroyed between frames, so they are checked on each pass before use.
        if (!object || !direction) break;
        // The trigger has to stay down, and with needGrip the grip as well; releasing either then
        // ends the grab and tries to open the object menu.
        if (!Shell::VRInteractionManager::RightTriggerDown() ||
            (needGrip && !Shell::VRInteractionManager::RightGripDown())) {
            object->OnInteractableObjectUngrabbed();
            OpenObjectMenu();
            break;
        }
        const float y = RightTouchpadY();
        if (std::abs(y) > _scrollSleepThreshold) {
            // Only the part beyond the dead zone counts, so the movement starts gently at its
            // edge. With a threshold of 0.2, an axis of 0.5 gives 0.3 and -0.5 gives -0.3. Scaling
            // by the frame time makes this a speed.
            const float beyond = y - std::copysign(_scrollSleepThreshold, y);
            length =
                std::clamp(length + beyond * Engine::Time::deltaTime() * _scrollSpeed, 0.0f, MaxVRBeamLength);
        }
        object->GetTransform().SetPosition(direction->Position() + direction->Forward() * length +
                                           difference);
        co_await Engine::NextFrame{};
    }
    // Clears the handle on a normal end, so that StopTractorBeam sees no beam.
    _tractorBeamRoutine.Unwrapped() = {};
}

Engine::Coroutine CollabInteractionManager::DesktopTractorBeam(
    Engine::Ref<CollabInteractableObjectBase> ooi) {
    ooi->OnInteractableObjectGrabbed();
    ooi->SetObjectKinematic(true);
    Shell::NonXRController* mover = Shell::NonXRController::INSTANCE();
    Engine::Camera* camera = mover ? mover->NonVRPlayerCamera() : nullptr;
    Engine::Ref<Engine::Transform> direction = camera ? &camera->GetTransform() : nullptr;
    if (!direction) {
        Engine::Console::LogError("The remote grab needs the non-XR player camera.", this);
        ooi->OnInteractableObjectUngrabbed();
        co_return;
    }
    float length = Vector3::Distance(direction->Position(), ooi->GetTransform().Position());
    // The same offset as in the VR routine, here measured from the camera's line of sight.
    const Vector3 difference =
        ooi->GetTransform().Position() - (direction->Position() + direction->Forward() * length);
    while (true) {
        CollabInteractableObjectBase* object = ooi.Get();
        if (!object || !direction) break;
        if (Input::GetMouseButtonUp(0)) {
            object->OnInteractableObjectUngrabbed();
            break;
        }
        const float dt = Engine::Time::deltaTime();
        // With Ctrl held, the mouse turns the object about the world axes and the wheel is
        // ignored; the object still follows the camera.
        if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) {
            object->GetTransform().Rotate(Vector3(Input::GetAxis("Mouse Y") * RotationSpeed * dt,
                                                  -Input::GetAxis("Mouse X") * RotationSpeed * dt, 0),
                                          Engine::Space::World);
        } else {
            // The wheel delivers an amount and not a rate, so it is not scaled by the frame time.
            length = std::clamp(length + Input::GetAxis("Mouse ScrollWheel") * _scrollMultiplier, 0.0f,
                                MaxDesktopBeamLength);
        }
        object->GetTransform().SetPosition(direction->Position() + direction->Forward() * length +
                                           difference);
        co_await Engine::NextFrame{};
    }
    _tractorBeamRoutine.Unwrapped() = {};
}

// ----- hidden objects -----

void CollabInteractionManager::AddHiddenObject(CollabInteractableObjectBase& obj) {
    auto listed = std::find_if(_hiddenObjectsList.begin(), _hiddenObjectsList.end(),
                               [&](const auto& entry) { return entry.Get() == &obj; });
    // An object that is hidden again keeps its old place in the list. The event is raised in
    // either case.
    if (listed == _hiddenObjectsList.end()) _hiddenObjectsList.emplace_back(&obj);
    _onObjectVisibilityChanged.Raise(obj);
}

void CollabInteractionManager::RemoveHiddenObject(CollabInteractableObjectBase& obj) {
    auto listed = std::find_if(_hiddenObjectsList.begin(), _hiddenObjectsList.end(),
                               [&](const auto& entry) { return entry.Get() == &obj; });
    // An object that is not listed is no error; listeners are still told of the change.
    if (listed != _hiddenObjectsList.end()) _hiddenObjectsList.erase(listed);
    _onObjectVisibilityChanged.Raise(obj);
}

void CollabInteractionManager::UnhideObject(CollabInteractableObjectBase& targetObject) {
    auto last = std::find_if(_hiddenObjectsList.rbegin(), _hiddenObjectsList.rend(),
                             [&](const auto& entry) { return entry.Get() == &targetObject; });
    if (last == _hiddenObjectsList.rend()) return;
    // base() of a reverse iterator points one element further on, hence the next. In A, B, C with
    // last at B, last.base() is C and next(last).base() is B. The entry goes before the object is
    // shown, so a RemoveHiddenObject call made meanwhile finds nothing to erase.
    _hiddenObjectsList.erase(std::next(last).base());
    targetObject.ShowHideObject(true);
}

void CollabInteractionManager::UnhideFromEnd(bool skipMergedParts) {
    if (skipMergedParts) {
        // Merged parts at the end of the list are dropped without being shown. In A, B, P with P
        // merged, P is dropped, B is shown by the loop below and A stays hidden. The first entry
        // that is not such a part ends this loop.
        while (!_hiddenObjectsList.empty()) {
            auto* part = dynamic_cast<NestedInteractableObject*>(_hiddenObjectsList.back().Get());
            if (!part || !MergedIntoAssembledAncestor(*part)) break;
            _hiddenObjectsList.pop_back();
        }
    }
    while (!_hiddenObjectsList.empty()) {
        CollabInteractableObjectBase* object = _hiddenObjectsList.back().Get();
        _hiddenObjectsList.pop_back();
        if (!object) continue;  // destroyed meanwhile
        object->ShowHideObject(true);
        return;
    }
}

// The grip handler uses this form, which shows merged parts too; the overload with event arguments
// skips them.
void CollabInteractionManager::UnhideLastObject() { UnhideFromEnd(false); }

void CollabInteractionManager::UnhideLastObject(
    Engine::Object*, const Platform::Vr::Toolkit::ControllerInteractionEventArgs&) {
    UnhideFromEnd(true);
}

void CollabInteractionManager::UnhideAllObjects() {
    while (!_hiddenObjectsList.empty()) UnhideLastObject();
}

// ----- teleport particle -----

void CollabInteractionManager::SpawnTeleportParticle(Platform::Vr::PlayerController* playerController,
                                                     Interactions::ZyvoTeleporter& teleporter,
                                                     Vector3 playerDestination) {
    // The start of the jump is taken from the controller, else from the teleporter's player, else
    // from the teleporter itself.
    const Engine::Transform* from =
        playerController ? &playerController->GetTransform() : teleporter._player.Get();
    if (!from) from = &teleporter.GetTransform();
    if (Vector3::Distance(from->Position(), playerDestination) < MinTeleportParticleDistance) return;
    auto* player =
        dynamic_cast<Shell::CollabVRPlayer*>(Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
    // The local player may be of another kind than the VR one, and then no particle is sent.
    if (!player) return;
    Engine::Transform* pivot = player->PivotTransform();
    Platform::Room::NetworkView* view = player->View();
    if (!pivot || !view) return;
    // The particle ends two thirds of the pivot's local height above the destination: a height of
    // 1.8 gives 1.2.
    const Vector3 end = playerDestination + Vector3(0, pivot->LocalPosition().y / 3 * 2, 0);
    view->Call(RoomCalls::SpawnTeleportParticleOnNetwork, Platform::Room::CallTarget::All, pivot->Position(),
               end, player->GetPlayerColor());
}

}  // namespace Zyvo::Collaboration
