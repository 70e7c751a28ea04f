/*
 * Sets up and updates the room's cross-section tools and passes camera, photo and view requests on
 * to the CameraTools component. A request to add or remove a tool changes nothing here at first:
 * it goes out as a room call, and the Relay handlers change the lists when that call comes back,
 * on the sender as on the others. CrossSectionUpdate then copies the listed tools' poses into
 * fixed slot arrays and publishes those as shader globals. List position, wire index and shader
 * slot are the same number, so entries must keep their order. Initialize has to size the slot
 * arrays before anything is published.
 */
#include "app/review/ToolsManager.hpp"

#include <string>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/review/CameraTools.hpp"
#include "app/review/VRCameraController.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Shader.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Platform::Room::CallTarget;
namespace Calls = Collaboration::RoomCalls;

namespace {

constexpr std::string_view JoinTag = "ToolsManager.OnJoinedRoom";
constexpr std::string_view LeaveTag = "ToolsManager.OnLeftRoom";

// Slot 0 under the plain name, the later slots with their number appended.
std::string SlotName(std::string_view name, std::size_t slot) {
    return slot == 0 ? std::string(name) : std::string(name) + std::to_string(slot);
}

// A removed tool: no highlight left on it, then gone.
void RetireTool(SceneObject* tool) {
    if (!tool) return;
    Shell::IHighlightLibrary::StopHighlight(tool, Shell::HighlightInteractionFlags::All);
    Object::Destroy(*tool);
}

// The fourth component stays 0, as in ParkedPosition, so used and parked slots differ only in x, y
// and z.
Vector4 PositionOf(const Transform& transform) {
    const Vector3 p = transform.Position();
    return {p.x, p.y, p.z, 0};
}

}  // namespace

void ToolsManager::Awake() {
    // Only the instance that wins the claim registers with the shell. The call handlers below are
    // added for a later instance as well, since they belong to its own view.
    if (_instance.TryClaim(this)) Shell::IToolsManager::Register(this);
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    view->AddCallHandler(std::string(Calls::RelayInstantiateCullPlane), *this,
                         &ToolsManager::RelayInstantiateCullPlane);
    view->AddCallHandler(std::string(Calls::RelayInstantiateCullSphere), *this,
                         &ToolsManager::RelayInstantiateCullSphere);
    view->AddCallHandler(std::string(Calls::RelayRemoveCullPlane), *this,
                         &ToolsManager::RelayRemoveCullPlane);
    view->AddCallHandler(std::string(Calls::RelayRemoveCullSphere), *this,
                         &ToolsManager::RelayRemoveCullSphere);
}

void ToolsManager::Start() {
    // The manager found here is kept, so that OnDestroy unsubscribes from the same one even if a
    // new lookup would give another.
    _roomManager = RoomManager();
    Collaboration::CollabNetworkManager* manager = _roomManager.Get();
    if (!manager) {
        Console::LogWarning("ToolsManager: no room manager; the cross-section tools start with no room.",
                            this);
        return;
    }
    // Remove needs the same owner and tag pair, hence the shared constants.
    manager->_OnJoinedRoom.Add(this, JoinTag, [this] { OnJoinedRoom(); });
    manager->_OnLeftRoom.Add(this, LeaveTag, [this] { OnLeftRoom(); });
}

void ToolsManager::OnDestroy() {
    if (Collaboration::CollabNetworkManager* manager = _roomManager.Get()) {
        manager->_OnJoinedRoom.Remove(this, JoinTag);
        manager->_OnLeftRoom.Remove(this, LeaveTag);
    }
    // The handlers are bound to this object, so they have to go before it does.
    if (Platform::Room::NetworkView* view = View()) view->RemoveCallHandlers(*this);
    // An instance that never held the claim must not unregister the one that does.
    if (_instance.Is(this)) {
        Shell::IToolsManager::Unregister(this);
        _instance.ClearIf(this);
    }
}

Collaboration::CollabNetworkManager* ToolsManager::RoomManager() const {
    if (Platform::Room::NetworkView* view = View()) {
        // The manager that belongs to this view's client comes first; the global instance is the
        // fallback when there is no view or no manager for that client.
        if (auto* manager = Collaboration::CollabNetworkManager::ForClient(view->Client())) return manager;
    }
    return Collaboration::CollabNetworkManager::INSTANCE();
}

// ---- life cycle

void ToolsManager::OnJoinedRoom() {
    Platform::Room::NetworkView* view = View();
    if (!view || view->Client().OfflineMode()) return;
    // The flag stays set when the room is left. A second join therefore keeps the slot arrays and
    // the camera set-up of the first and only switches the listed tools on.
    if (_isInitialized) {
        ShowCulling(true);
    } else {
        Initialize();
    }
}

void ToolsManager::OnLeftRoom() {
    // The room replays its buffered creations on the next join, so copies kept from this visit would be made
    // twice.
    ClearTools();
    ShowCulling(false);
}

void ToolsManager::Initialize() {
    CrossSectionInitialize();
    if (CameraTools* camera = Camera()) {
        camera->InitializeCameraTool();
        camera->InitializeViews();
    }
    _isInitialized = true;
}

// Sizes one slot per allowed tool and parks them all; a negative maximum counts as 0 slots. With
// the default maximum of 2, slots 0 and 1 exist for each kind. Publishing at once gives the
// shaders parked values before the first tool is placed. Until this has run the arrays are empty,
// and the update and publish loops do nothing.
void ToolsManager::CrossSectionInitialize() {
    _spherePositions.assign(static_cast<std::size_t>(std::max(_maxCullerSpheres, 0)), ParkedPosition);
    _sphereRadiuses.assign(_spherePositions.size(), ParkedRadius);
    _planePositions.assign(static_cast<std::size_t>(std::max(_maxCullerPlanes, 0)), ParkedPosition);
    _planeRotations.assign(_planePositions.size(), Vector4(0, 0, 0, 0));
    PublishSpheres();
    PublishPlanes();
}

void ToolsManager::Update() { CrossSectionUpdate(); }

void ToolsManager::CrossSectionUpdate() {
    // An empty list is skipped, so nothing here resets the globals after the last tool has gone.
    // Whatever empties a list must park and publish the slots itself, as the removal handlers,
    // ClearTools and the Unregister methods do. The same holds for planes below.
    if (!_cullSpheres.empty()) {
        for (std::size_t i = 0; i < _spherePositions.size(); ++i) {
            // A slot past the end of the list, or one whose reference gives null, is parked. A
            // null entry still takes up its index, so the tools after it keep their slots.
            Transform* sphere = i < _cullSpheres.size() ? _cullSpheres[i].Get() : nullptr;
            _spherePositions[i] = sphere ? PositionOf(*sphere) : ParkedPosition;
            // The radius is half the local x scale: a sphere scaled to 3 is published with 1.5.
            // The y and z scales are not read, so the scale should be uniform.
            _sphereRadiuses[i] = sphere ? sphere->LocalScale().x * 0.5f : ParkedRadius;
        }
        PublishSpheres();
    }
    if (!_cullPlanes.empty()) {
        for (std::size_t i = 0; i < _planePositions.size(); ++i) {
            auto* plane = i < _cullPlanes.size() ? _cullPlanes[i].Get() : nullptr;
            if (!plane) {
                _planePositions[i] = ParkedPosition;
                _planeRotations[i] = Vector4(0, 0, 0, 0);
                continue;
            }
            const Transform& t = plane->GetTransform();
            const Vector3 up = t.Up();
            _planePositions[i] = PositionOf(t);
            // The published normal points against the tool's up axis. An unrotated plane with up
            // (0, 1, 0) gives a normal of (0, -1, 0).
            _planeRotations[i] = Vector4(-up.x, -up.y, -up.z, 0);
        }
        PublishPlanes();
    }
}

void ToolsManager::ParkSpheres() {
    std::fill(_spherePositions.begin(), _spherePositions.end(), ParkedPosition);
    std::fill(_sphereRadiuses.begin(), _sphereRadiuses.end(), ParkedRadius);
}

void ToolsManager::ParkPlanes() {
    std::fill(_planePositions.begin(), _planePositions.end(), ParkedPosition);
    std::fill(_planeRotations.begin(), _planeRotations.end(), Vector4(0, 0, 0, 0));
}

// Writes every slot, parked ones included, so that a slot which has lost its tool does not keep
// the old pose in the shaders.
void ToolsManager::PublishSpheres() const {
    for (std::size_t i = 0; i < _spherePositions.size(); ++i) {
        Shader::SetGlobalVector(SlotName("_SpherePosition", i), _spherePositions[i]);
        Shader::SetGlobalFloat(SlotName("_SphereRadius", i), _sphereRadiuses[i]);
    }
}

void ToolsManager::PublishPlanes() const {
    for (std::size_t i = 0; i < _planePositions.size(); ++i) {
        Shader::SetGlobalVector(SlotName("_PlanePosition", i), _planePositions[i]);
        // Despite its name, _planeRotations holds direction vectors, not angles or quaternions.
        Shader::SetGlobalVector(SlotName("_PlaneNormal", i), _planeRotations[i]);
    }
}

// ---- requests

void ToolsManager::SendCreation(std::string_view method, Vector3 position, Quaternion rotation,
                                Vector3 scale) {
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    // The sender allocates the view id and sends it along, so that all members give their own copy
    // of the tool the same id. The sender makes no copy here; it gets its own through the handler.
    const int viewID = view->Client().AllocateViewId();
    if (viewID == 0) return;  // outside a room; the client logged it
    view->Call(method, CallTarget::AllBufferedViaServer, static_cast<std::int32_t>(viewID), position,
               rotation, scale);
}

void ToolsManager::InstantiateCullPlane(Vector3 position, Quaternion rotation, Vector3 scale) {
    // An early check that spares a pointless call. It can't enforce the limit alone: with one
    // plane placed and a maximum of 2, two requests may both pass before either has arrived. The
    // handler therefore checks again.
    if (CullPlaneCount() >= _maxCullerPlanes) return;
    SendCreation(Calls::RelayInstantiateCullPlane, position, rotation, scale);
}

void ToolsManager::InstantiateCullSphere(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (CullSphereCount() >= _maxCullerSpheres) return;
    SendCreation(Calls::RelayInstantiateCullSphere, position, rotation, scale);
}

void ToolsManager::RemoveCullPlane(int index) {
    Platform::Room::NetworkView* view = View();
    // The index is checked against this member's list as it is now; the handler checks it again on
    // arrival, when the list may be shorter.
    if (!view || index < 0 || index >= CullPlaneCount()) return;
    view->Call(Calls::RelayRemoveCullPlane, CallTarget::AllBufferedViaServer,
               static_cast<std::int32_t>(index));
}

// Turns the object into its list index, as only an index goes over the wire. An object that is not
// in the list is ignored.
void ToolsManager::RemoveCullPlane(SceneObject& object) {
    for (std::size_t i = 0; i < _cullPlanes.size(); ++i) {
        auto* plane = _cullPlanes[i].Get();
        if (plane && &plane->GetSceneObject() == &object) {
            RemoveCullPlane(static_cast<int>(i));
            return;
        }
    }
}

void ToolsManager::RemoveCullSphere(int index) {
    Platform::Room::NetworkView* view = View();
    if (!view || index < 0 || index >= CullSphereCount()) return;
    view->Call(Calls::RelayRemoveCullSphere, CallTarget::AllBufferedViaServer,
               static_cast<std::int32_t>(index));
}

void ToolsManager::RemoveCullSphere(SceneObject& object) {
    for (std::size_t i = 0; i < _cullSpheres.size(); ++i) {
        // The list holds transforms, so the match is by transform address; a null entry can't
        // match.
        if (_cullSpheres[i].Get() == &object.GetTransform()) {
            RemoveCullSphere(static_cast<int>(i));
            return;
        }
    }
}

void ToolsManager::RemoveAllCulling() {
    // Goes from the last index down, because each removal moves the later entries forward. For two
    // planes the calls are 1, then 0, and both are valid on arrival. In the order 0, 1 the second
    // would find only index 0 left and be dropped.
    for (int i = CullPlaneCount() - 1; i >= 0; --i) RemoveCullPlane(i);
    for (int i = CullSphereCount() - 1; i >= 0; --i) RemoveCullSphere(i);
}

// ---- handlers

SceneObject* ToolsManager::CreateTool(const Ref<SceneObject>& blueprint, std::int32_t viewID,
                                      Vector3 position, Quaternion rotation, Vector3 scale) {
    // Makes this member's copy of a tool and returns null if the blueprint is missing, in which
    // case the callers add nothing to their list and raise no event.
    const SceneObject* original = blueprint.Get();
    if (!original) {
        Console::LogError("ToolsManager: the cross-section blueprint is not set.", this);
        return nullptr;
    }
    SceneObject& tool = Object::Instantiate(*original);
    Transform& t = tool.GetTransform();
    t.SetPositionAndRotation(position, rotation);
    t.SetLocalScale(scale);
    if (SceneManager::SceneCount() > 0)
        SceneManager::MoveSceneObjectToScene(tool, SceneManager::GetSceneAt(0));
    if (auto* view = tool.GetComponent<Platform::Room::NetworkView>()) {
        // The copy is put on the same client as the manager's view before it takes the id that
        // came with the call.
        if (Platform::Room::NetworkView* own = View()) view->SetClient(own->Client());
        view->SetViewId(viewID);
    }
    return &tool;
}

void ToolsManager::RelayInstantiateCullPlane(std::int32_t viewID, Vector3 position, Quaternion rotation,
                                             Vector3 scale) {
    // Two members may ask at once; every member drops the same surplus one, as the server orders them alike.
    if (CullPlaneCount() >= _maxCullerPlanes) return;
    SceneObject* tool = CreateTool(_cullPlaneBlueprint, viewID, position, rotation, scale);
    if (!tool) return;
    auto* plane = tool->GetComponent<Collaboration::CollabInteractableObject>();
    // The plane list stores this component, so a copy without it could not be listed or removed
    // later and is destroyed at once. Spheres need only their transform and have no such check.
    if (!plane) {
        Console::LogError("ToolsManager: the plane blueprint carries no CollabInteractableObject.", this);
        Object::Destroy(*tool);
        return;
    }
    _cullPlanes.emplace_back(plane);
    // Raised after the list has changed, so that a listener reading CullPlaneCount sees the new
    // count.
    OnAddCullPlane_.Raise();
}

void ToolsManager::RelayInstantiateCullSphere(std::int32_t viewID, Vector3 position, Quaternion rotation,
                                              Vector3 scale) {
    if (CullSphereCount() >= _maxCullerSpheres) return;
    SceneObject* tool = CreateTool(_cullSphereBlueprint, viewID, position, rotation, scale);
    if (!tool) return;
    _cullSpheres.emplace_back(&tool->GetTransform());
    OnAddCullSphere_.Raise();
}

void ToolsManager::RelayRemoveCullPlane(std::int32_t planeID) {
    // A late request may name an index that no longer exists. If two members both remove the only
    // plane, the second call finds a count of 0 and ends here.
    if (planeID < 0 || planeID >= CullPlaneCount()) return;
    // The pointer is read before the erase, which moves the later planes down: after removing 0 of
    // two planes, the former plane 1 is plane 0 and is published in slot 0 from the next update.
    // The entry is erased even if its object is null, which keeps the indices in step with the
    // other members.
    auto* plane = _cullPlanes[static_cast<std::size_t>(planeID)].Get();
    _cullPlanes.erase(_cullPlanes.begin() + planeID);
    RetireTool(plane ? &plane->GetSceneObject() : nullptr);
    // CrossSectionUpdate skips an empty list, so the last plane's pose would otherwise stay in the
    // shaders.
    if (_cullPlanes.empty()) {
        ParkPlanes();
        PublishPlanes();
    }
    OnRemoveCullPlane_.Raise();
}

void ToolsManager::RelayRemoveCullSphere(std::int32_t sphereID) {
    if (sphereID < 0 || sphereID >= CullSphereCount()) return;
    Transform* sphere = _cullSpheres[static_cast<std::size_t>(sphereID)].Get();
    _cullSpheres.erase(_cullSpheres.begin() + sphereID);
    RetireTool(sphere ? &sphere->GetSceneObject() : nullptr);
    if (_cullSpheres.empty()) {
        ParkSpheres();
        PublishSpheres();
    }
    OnRemoveCullSphere_.Raise();
}

// ---- this member only

void ToolsManager::ShowCulling(bool show) {
    // Only the scene objects are switched; the lists, and with them the indices, stay as they are.
    for (const auto& plane : _cullPlanes) {
        if (plane) plane->GetSceneObject().SetActive(show);
    }
    for (const auto& sphere : _cullSpheres) {
        if (sphere) sphere->GetSceneObject().SetActive(show);
    }
}

// Sends no removal calls, so the other members keep their tools. The slots are parked and
// published here because both lists are now empty.
void ToolsManager::ClearTools() {
    for (const auto& plane : _cullPlanes) {
        if (plane) Object::Destroy(plane->GetSceneObject());
    }
    for (const auto& sphere : _cullSpheres) {
        if (sphere) Object::Destroy(sphere->GetSceneObject());
    }
    _cullPlanes.clear();
    _cullSpheres.clear();
    ParkPlanes();
    ParkSpheres();
    PublishPlanes();
    PublishSpheres();
}

void ToolsManager::RegisterPlane(SceneObject& object) {
    // An object without the component is not added.
    if (auto* plane = object.GetComponent<Collaboration::CollabInteractableObject>())
        _cullPlanes.emplace_back(plane);
}

void ToolsManager::RegisterSphere(SceneObject& object) { _cullSpheres.emplace_back(&object.GetTransform()); }

void ToolsManager::UnregisterPlane(SceneObject& object) {
    // Takes out each entry for this object, should it be listed twice; null entries stay. The
    // object itself is not destroyed.
    std::erase_if(_cullPlanes, [&](const auto& p) { return p.Get() && &p->GetSceneObject() == &object; });
    if (_cullPlanes.empty()) {
        ParkPlanes();
        PublishPlanes();
    }
}

void ToolsManager::UnregisterSphere(SceneObject& object) {
    std::erase_if(_cullSpheres, [&](const auto& s) { return s.Get() == &object.GetTransform(); });
    if (_cullSpheres.empty()) {
        ParkSpheres();
        PublishSpheres();
    }
}

// ---- camera tool, photos and views

CameraTools* ToolsManager::Camera() const { return GetComponent<CameraTools>(); }

Shell::IVRCameraController* ToolsManager::LocalCameraTool() const {
    CameraTools* camera = Camera();
    return camera ? camera->LocalCameraTool() : nullptr;
}

void ToolsManager::ToggleCameraTool() {
    if (CameraTools* camera = Camera()) camera->ToggleCameraTool();
}

bool ToolsManager::CameraToolShown() const {
    CameraTools* camera = Camera();
    return camera && camera->CameraToolShown();
}

void ToolsManager::SavePlayerView(Shell::CollabConnectedEntityBase& player) {
    if (CameraTools* camera = Camera()) camera->SavePlayerView(player);
}

Zyvo::Event<>& ToolsManager::OnViewCreated() {
    CameraTools* camera = Camera();
    // The function returns a reference, so without a camera component it hands out a member event
    // that callers can still subscribe to.
    return camera ? camera->OnViewCreated : _noViewCreated;
}

std::shared_ptr<Shell::TextureList> ToolsManager::LocalPhotos() const {
    CameraTools* camera = Camera();
    // Without a camera component each call makes a new empty list, so callers never have to test
    // for null.
    return camera ? camera->LocalPhotos : std::make_shared<Shell::TextureList>();
}

std::shared_ptr<Shell::TextureList> ToolsManager::ViewThumbnails() const {
    CameraTools* camera = Camera();
    return camera ? camera->ViewThumbnails : std::make_shared<Shell::TextureList>();
}

const std::vector<Shell::View>& ToolsManager::Views() const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<Shell::View> none;
    CameraTools* camera = Camera();
    return camera ? camera->ShellViews() : none;
}

}  // namespace Zyvo::Tools
