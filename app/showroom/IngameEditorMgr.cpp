/*
 * Spawns placeable stands through the room client, keeps a list of them for edit mode, and moves a
 * cursor to where the local player's pointer meets a clickable target. Spawning picks a point at
 * height 0 in front of the head, instantiates a blueprint by name and lists the result. The limit
 * box is read from two corner transforms in Awake. The cursor component works apart from the
 * editor, in its own Update, once there is a local VR player.
 */
#include "app/showroom/IngameEditorMgr.hpp"

#include <algorithm>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Console.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Collaboration {

void IngameEditorMgr::Awake() {
    // Only the instance that holds the claim is registered as the editor service.
    if (_instance.TryClaim(this)) Shell::IIngameEditor::Register(this);
    if (_transformLimitCorner01 && _transformLimitCorner02) {
        const Engine::Vector3 a = _transformLimitCorner01->Position();
        const Engine::Vector3 b = _transformLimitCorner02->Position();
        // Sorting per axis lets the corners be placed either way round: (2, 0, -1) and (-2, 3, 4)
        // give a minimum of (-2, 0, -1) and a maximum of (2, 3, 4). ClampToLimits needs this, as
        // std::clamp is undefined when the low bound exceeds the high one. Corners moved later do
        // not change the box.
        minLimitTransform = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        maxLimitTransform = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
}

void IngameEditorMgr::OnDestroy() {
    // Compared before the claim is cleared; afterwards the instance would no longer match and the
    // service would stay registered.
    if (_instance.Get() == this) Shell::IIngameEditor::Unregister(this);
    _instance.ClearIf(this);
}

// Leaves out empty references and returns a list of its own, so the edit mode loops do not walk
// the member vector while stands are being switched.
std::vector<PlacableObject*> IngameEditorMgr::PlacableObjects() const {
    std::vector<PlacableObject*> live;
    for (const auto& placeable : _placeableObjects)
        if (placeable) live.push_back(placeable.Get());
    return live;
}

Engine::Vector3 IngameEditorMgr::ClampToLimits(Engine::Vector3 point) const {
    return {std::clamp(point.x, minLimitTransform.x, maxLimitTransform.x),
            std::clamp(point.y, minLimitTransform.y, maxLimitTransform.y),
            std::clamp(point.z, minLimitTransform.z, maxLimitTransform.z)};
}

void IngameEditorMgr::EnableEditMode() {
    for (PlacableObject* placeable : PlacableObjects()) placeable->EnableEditmode();
    inEditMode = true;
}

void IngameEditorMgr::DisableEditMode() {
    for (PlacableObject* placeable : PlacableObjects()) placeable->DisableEditmode();
    inEditMode = false;
}

// On false the point is left as it was and the callers spawn nothing.
bool IngameEditorMgr::SpawnPointInFront(Engine::Vector3& point) const {
    Shell::VRReferenceAssigner* rig = Shell::VRReferenceAssigner::INSTANCE();
    Engine::Transform* head = rig ? rig->HeadTransform() : nullptr;
    if (!head) {
        Engine::Console::LogError("There is no VR head to place a stand in front of.", this);
        return false;
    }
    // Height 0, and the forward axis as it is: looking down brings the stand nearer.
    const Engine::Vector3 p = head->Position();
    const Engine::Vector3 f = head->Forward();
    // With a distance of 3, a head at (1, 1.6, 2) looking along z gives (1, 0, 5). Pitched 60
    // degrees down, the forward z is 0.5 and the point is (1, 0, 3.5).
    point = {p.x + f.x * _spawnDistance, 0, p.z + f.z * _spawnDistance};
    return true;
}

void IngameEditorMgr::SpawnPedestal() {
    Engine::Vector3 point;
    if (SpawnPointInFront(point)) Spawn(PedestalBlueprint, point);
}

void IngameEditorMgr::SpawnVideoPanel() {
    Engine::Vector3 point;
    if (SpawnPointInFront(point)) Spawn(ScreenBlueprint, point);
}

void IngameEditorMgr::SpawnPedestalCall(Engine::Vector3 position) { Spawn(PedestalBlueprint, position); }

void IngameEditorMgr::SpawnVideoPanelCall(Engine::Vector3 position) { Spawn(ScreenBlueprint, position); }

void IngameEditorMgr::Spawn(std::string_view blueprint, Engine::Vector3 position) {
    Platform::Room::RoomClient& client = View() ? View()->Client() : Platform::Room::RoomClient::Default();
    Engine::SceneObject* stand = client.Instantiate(blueprint, position, Engine::Quaternion::Identity());
    PlacableObject* placeable = stand ? stand->GetComponent<PlacableObject>() : nullptr;
    // Covers both a failed instantiation and a stand without the component; neither is listed.
    if (!placeable) return;
    _placeableObjects.emplace_back(placeable);
    // On other clients the new stand is listed but neither switched to edit mode nor selected
    // here.
    if (client.IsMasterClient()) {
        placeable->EnableEditmode();
        placeable->SelectObject();
    }
}

// Drops every entry for this stand and does nothing for an unlisted one. The object itself is not
// destroyed.
void IngameEditorMgr::RemovePlaceable(PlacableObject& placeable) {
    std::erase_if(_placeableObjects, [&](const auto& ref) { return ref.Get() == &placeable; });
}

void IngameEditorMgr::DelayInteraction() {
    delayCtr = _delayUITouchCntr;
    StartCoroutine(CountDown());
}

// Counts down before it waits: from 3 the counter goes to 2 at the first step, 1 a second later
// and 0 after two seconds; the coroutine ends one wait after that.
Engine::Coroutine IngameEditorMgr::CountDown() {
    do {
        delayCtr -= 1;
        co_await Engine::WaitForSeconds(1);
    } while (delayCtr > 0);
}

// ---- cursor

void IngameEditorPointer::Awake() {
    _instance.TryClaim(this);
    if (_cursorBlueprint) {
        cursor = &Engine::Object::Instantiate(*_cursorBlueprint);
        // Hidden until Update finds a target under the pointer.
        cursor->SetActive(false);
    }
}

void IngameEditorPointer::OnDestroy() { _instance.ClearIf(this); }

Engine::Vector3 IngameEditorPointer::CursorPosition() const {
    return cursor ? cursor->GetTransform().Position() : Engine::Vector3{};
}

void IngameEditorPointer::Update() {
    // The local player may appear after this component, so the lookup repeats each frame until it
    // succeeds. A local player of another type fails the cast and leaves the cursor idle. The
    // pointer is fetched once, together with the player.
    if (!player) {
        player =
            dynamic_cast<Shell::CollabVRPlayer*>(Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
        if (player) pointer = player->GetComponent<CollabPointerBehaviour>();
        return;
    }
    const Engine::RaycastHit* hit = pointer && pointer->IsHit() ? &pointer->RaycastHit() : nullptr;
    PlayerPointerTrigger* target =
        hit && hit->collider ? hit->collider->GetComponent<PlayerPointerTrigger>() : nullptr;
    // Reached for no pointer, no hit, no collider or a collider without a trigger component. The
    // code below can therefore use hit without checking it.
    if (!target) {
        if (cursor) cursor->SetActive(false);
        return;
    }
    if (cursor) {
        cursor->SetActive(true);
        cursor->GetTransform().SetPosition(hit->point);
        // Turns the cursor's forward axis onto the surface normal, so it faces out of whatever was
        // hit.
        cursor->GetTransform().SetRotation(
            Engine::Quaternion::FromToRotation(Engine::Vector3::Forward(), hit->normal));
    }
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    if (input && input->rightTriggerDown) target->TriggerEvent();
}

}  // namespace Zyvo::Collaboration
