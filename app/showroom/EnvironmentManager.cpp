/*
 * Switches the room between environment scenes and places the local player in them. A switch goes
 * out as a room call carrying an index; on arrival each member unloads the listed environments,
 * loads the chosen scene additively and finishes in the scene-loaded handler. That handler stores
 * where the player stood in the environment being left and puts the player back at the spot stored
 * for the new one, or on a circle around the model. A join differs: the player is placed before
 * the load starts, and the handler then leaves that spot alone.
 */
#include "app/showroom/EnvironmentManager.hpp"

#include <cmath>
#include <utility>

#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/showroom/AssetBundleManager.hpp"
#include "app/showroom/ImportedModel.hpp"
#include "app/showroom/TrekorerEnvironment.hpp"
#include "core/Text.hpp"
#include "engine/AssetBundle.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"

namespace Zyvo::Collaboration {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
constexpr std::string_view LoadedTag = "ActivateSceneOnLoad";
constexpr std::string_view NoRig =
    "This should not happen! No instance of VR player nor Non-VR player were found.";

// Drops the prefix for display, so "Env_Studio" reads "Studio".
std::string PrettyName(const std::string& name) { return Zyvo::ReplaceAll(name, "Env_", ""); }

Shell::View Raised(const Shell::View& view, Vector3 by) { return {view.Position + by, view.Rotation}; }

void PlaceAt(Engine::Transform& transform, const Shell::View& view) {
    transform.SetPosition(view.Position);
    transform.SetRotation(view.Rotation);
}
}  // namespace

void EnvironmentManager::Awake() {
    // A second instance stops here and stays unregistered, without a call handler; Start turns it
    // away as well.
    if (!_instance.TryClaim(this)) return;
    Shell::IEnvironmentManager::Register(this);
    IEnvironmentInitializer::Register(this);
    if (Platform::Room::NetworkView* view = View()) {
        view->AddCallHandler(std::string(RoomCalls::RelaySetEnvironment), *this,
                             &EnvironmentManager::RelaySetEnvironment);
    }
}

// Fills two parallel lists, built-in environments first and bundle scenes after them. The position
// in these lists is the index sent to the room: with three built-in names, index 3 is the first
// bundle scene. Bundle scenes found after this point get no index.
void EnvironmentManager::Start() {
    if (INSTANCE() != this) return;
    for (const std::string& name : _defaultEnvironments) {
        _environmentPrettyNames.push_back(PrettyName(name));
        _environmentNames.push_back(name);
    }
    if (const AssetBundleManager* bundles = AssetBundleManager::INSTANCE()) {
        for (const auto& [path, bundle] : bundles->BundleScenes) {
            _environmentPrettyNames.push_back(PrettyName(Engine::AssetBundle::SceneNameOf(path)));
            _environmentNames.push_back(path);
        }
    }
}

void EnvironmentManager::OnDestroy() {
    // The scene-loaded handler captures this object, so it must not outlive it.
    Engine::SceneManager::OnSceneLoaded().RemoveAll(this);
    Shell::IEnvironmentManager::Unregister(this);
    IEnvironmentInitializer::Unregister(this);
    _instance.ClearIf(this);
}

// Gives empty text while the current index lies outside the list.
std::string EnvironmentManager::CurrentEnvironmentPrettyName() const {
    if (_currentEnvironmentIndex < 0 ||
        _currentEnvironmentIndex >= static_cast<int>(_environmentPrettyNames.size()))
        return {};
    return _environmentPrettyNames[static_cast<std::size_t>(_currentEnvironmentIndex)];
}

// Built-in entries are stored as plain scene names, bundle entries as paths. Both come out as the
// plain name, because that is what a loaded scene reports and what the saved positions are keyed
// by. An unknown index gives an empty name.
std::string EnvironmentManager::SceneNameAt(int environmentIndex) const {
    if (!ValidIndex(environmentIndex)) return {};
    const auto at = static_cast<std::size_t>(environmentIndex);
    const bool builtIn = at < _defaultEnvironments.size();
    return builtIn ? _environmentNames[at] : Engine::AssetBundle::SceneNameOf(_environmentNames[at]);
}

void EnvironmentManager::InitializeEnvironment() {
    // The player is placed before the load, with the actor number deciding the angle, so members
    // joining together do not all start on one spot.
    SetInitialPositionAndRotation(GetRadialSpawnPosition(static_cast<float>(_joinRoomDistanceFromModel),
                                                         Vector3::Zero(), SpawnAngleStep));
    if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
        ui->SetLoadingText("Loading Environment");
    // Has to be set before the load, as the scene-loaded handler reads it and clears it. Later
    // switches therefore save and restore positions as usual.
    _keepJoinSpot = true;
    LoadEnvironment(_showroomIndex);
}

void EnvironmentManager::SetServerEnvironment(int environmentIndex) {
    Platform::Room::NetworkView* view = View();
    if (!view) {
        Engine::Console::LogError(
            "The environment manager has no network view to switch the environment with.", this);
        return;
    }
    // Nothing is loaded here: the caller's own switch also starts when the relayed call arrives,
    // on the same path as everyone else's.
    view->Call(RoomCalls::RelaySetEnvironment, Platform::Room::CallTarget::AllViaServer, environmentIndex);
}

void EnvironmentManager::RelaySetEnvironment(int environmentIndex) {
    // Members' bundle folders can differ, so an index from the room may be unknown here.
    if (!ValidIndex(environmentIndex)) {
        Engine::Console::LogWarning(
            "Ignoring the unknown environment index " + std::to_string(environmentIndex) + ".", this);
        return;
    }
    LoadEnvironment(environmentIndex);
}

// Goes through every listed environment, including the one about to be loaded, so choosing the
// current environment again reloads it. Scenes outside the lists are left alone.
void EnvironmentManager::UnloadOtherEnvironments() {
    auto unload = [](const std::string& sceneName) {
        Engine::Scene scene = Engine::SceneManager::GetSceneByName(sceneName);
        if (scene.IsLoaded()) Engine::SceneManager::UnloadSceneAsync(scene);
    };
    for (const std::string& name : _defaultEnvironments) unload(name);
    if (const AssetBundleManager* bundles = AssetBundleManager::INSTANCE()) {
        for (const auto& entry : bundles->BundleScenes) unload(Engine::AssetBundle::SceneNameOf(entry.first));
    }
}

void EnvironmentManager::LoadEnvironment(int environmentIndex) {
    if (!ValidIndex(environmentIndex)) {
        Engine::Console::LogError("There is no environment " + std::to_string(environmentIndex) + " to load.",
                                  this);
        return;
    }
    // Unloading comes first because it finds scenes by name and should not meet the copy requested
    // next.
    UnloadOtherEnvironments();
    Engine::SceneManager::LoadSceneAsync(_environmentNames[static_cast<std::size_t>(environmentIndex)],
                                         Engine::LoadSceneMode::Additive);
    // One handler, however many loads are under way: the last one asked for is the one that becomes active.
    Engine::SceneManager::OnSceneLoaded().Remove(this, LoadedTag);
    Engine::SceneManager::OnSceneLoaded().Add(
        this, LoadedTag, [this](Engine::Scene scene, Engine::LoadSceneMode) { ActivateSceneOnLoad(scene); });
    // The index being left is kept for SavePlayerPosition, which runs only once the new scene has
    // loaded. Going from 0 to 2, the player's spot is stored under the name of environment 0,
    // although the current index is already 2.
    _lastActiveEnvironmentIndex = _currentEnvironmentIndex.Unwrapped();
    _currentEnvironmentIndex = environmentIndex;
}

void EnvironmentManager::ActivateSceneOnLoad(Engine::Scene scene) {
    if (scene.Name() != SceneNameAt(_currentEnvironmentIndex)) return;  // another scene's load
    // The load a join asks for keeps the join spot: the player, who follows the rig a frame late, may not
    // have reached it yet, so there is nothing of the player's own to keep or put back.
    const bool joining = std::exchange(_keepJoinSpot.Unwrapped(), false);
    // Must come before SetPlayerPosition, which moves the player and would lose the spot in the
    // old environment.
    if (!joining) SavePlayerPosition();
    Engine::SceneManager::OnSceneLoaded().Remove(this, LoadedTag);
    Engine::SceneManager::SetActiveScene(scene);
    // Ends a running grab before the player is moved, so that no object is pulled along the
    // pointer across the jump. This happens on a join too.
    if (Shell::ICollabInteractionManager* interaction = Shell::ICollabInteractionManager::Registered()) {
        interaction->StopTractorBeam();
    }
    if (!joining) SetPlayerPosition(scene);
}

void EnvironmentManager::SavePlayerPosition() {
    Shell::CollabConnectedEntityBase* player = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    Engine::Transform* pivot = player ? player->PivotTransform() : nullptr;
    if (!pivot) return;
    Vector3 position = pivot->Position();
    // A VR player's spot is stored without the player's height, which SetPlayerPosition adds again
    // with the value of that moment: a pivot at 1.7 with height 1.7 is stored as 0. Other players
    // keep the pivot's height as it is.
    if (auto* vr = dynamic_cast<Shell::CollabVRPlayer*>(player)) position -= vr->PlayerHeight();
    const std::string name = SceneNameAt(_lastActiveEnvironmentIndex);
    // The name is empty when no valid environment came before this one, so there is nothing to
    // file the spot under.
    if (name.empty()) return;
    _playerPositionsDic[name] = Shell::View{position, pivot->Rotation()};
}

void EnvironmentManager::SetPlayerPosition(Engine::Scene scene) {
    auto saved = _playerPositionsDic.find(scene.Name());
    // First visit to this scene: there is no stored spot, so the player goes to the circle around
    // the model.
    if (saved == _playerPositionsDic.end()) {
        SetPositionAndRotation(
            GetRadialSpawnPosition(ChangeDistanceFromModel, Vector3::Zero(), SpawnAngleStep));
        return;
    }
    Shell::CollabConnectedEntityBase* player = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (!player) return;
    if (auto* vr = dynamic_cast<Shell::CollabVRPlayer*>(player)) {
        vr->TeleportToView(Raised(saved->second, vr->PlayerHeight()));
    } else {
        player->TeleportToView(saved->second);
    }
}

// Spreads members over a circle around the centre, one angle step per actor number, starting at 90
// degrees on the +x side. With extents of 2 and 3, a distance of 4 and a step of 30, the radius is
// 7: actor 1 stands at (7, 0) in x and z, actor 2, at 120 degrees, at about (6.06, -3.5).
Shell::View EnvironmentManager::GetRadialSpawnPosition(float minDistanceFromModel, Vector3 center,
                                                       float increaseAngle) const {
    const Engine::Bounds model = ImportedModel::Bounds();
    // Extents are half sizes, so the larger horizontal one plus the distance is measured from the
    // middle of the model.
    const float r = std::max(model.extents.x, model.extents.z) + minDistanceFromModel;
    const Platform::Room::NetworkView* view = View();
    const int actor = (view ? view->Client() : Platform::Room::RoomClient::Default()).LocalActorNumber();
    const float angle = (static_cast<float>(actor - 1) * increaseAngle + 90) * Engine::Mathf::Deg2Rad;
    Vector3 position(center.x + std::sin(angle) * r, center.y, center.z + std::cos(angle) * r);
    if (const TrekorerEnvironment* environment = TrekorerEnvironment::Current();
        environment && environment->_playerBoundsMesh) {
        const Engine::Bounds area = environment->PlayerBounds();
        // A spot outside the permitted area moves to the area's nearest point, which can bring a
        // member closer to the model than the radius.
        if (!area.Contains(position)) position = area.ClosestPoint(position);
    }
    // Taken after the move into the area, so the player faces the centre from the final spot. A
    // spot exactly on the centre has no direction to look in and keeps the identity rotation.
    const Vector3 toCenter = center - position;
    const Quaternion rotation = toCenter.SqrMagnitude() > 0
                                    ? Quaternion::LookRotation(toCenter, Vector3::Up())
                                    : Quaternion::Identity();
    return {position, rotation};
}

// Moves the rig itself and not the player object, trying the toolkit's rig, then the desktop or
// mobile camera, then the VR play area. Only the camera pivot is raised to eye height; the VR
// transforms are placed at the view's own height.
void EnvironmentManager::SetInitialPositionAndRotation(const Shell::View& view) {
    if (Platform::Vr::Toolkit::SdkManager* sdk = Platform::Vr::Toolkit::SdkManager::Instance()) {
        PlaceAt(sdk->GetTransform(), view);
    } else if (Engine::Transform* pivot = Shell::NonXRController::INSTANCE()
                                              ? Shell::NonXRController::INSTANCE()->CameraPivot()
                                              : nullptr) {
        PlaceAt(*pivot, Raised(view, Vector3(0, NonXRCameraHeight, 0)));
    } else if (Engine::Transform* playArea = Shell::VRReferenceAssigner::INSTANCE()
                                                 ? Shell::VRReferenceAssigner::INSTANCE()->PlayArea()
                                                 : nullptr) {
        PlaceAt(*playArea, view);
    } else {
        Engine::Console::LogError(std::string(NoRig), this);
    }
}

// Used once the player exists. A VR player is moved through its teleport, which takes a view at
// head height, hence the added player height; otherwise the camera pivot is set directly.
void EnvironmentManager::SetPositionAndRotation(const Shell::View& view) {
    if (auto* vr =
            dynamic_cast<Shell::CollabVRPlayer*>(Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE())) {
        vr->TeleportToView(Raised(view, vr->PlayerHeight()));
    } else if (Engine::Transform* pivot = Shell::NonXRController::INSTANCE()
                                              ? Shell::NonXRController::INSTANCE()->CameraPivot()
                                              : nullptr) {
        PlaceAt(*pivot, Raised(view, Vector3(0, NonXRCameraHeight, 0)));
    } else {
        Engine::Console::LogError(std::string(NoRig), this);
    }
}

}  // namespace Zyvo::Collaboration
