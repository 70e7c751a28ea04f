/*
 * Builds the scenes of a front end in code instead of loading them from files. RegisterScenes only
 * lists them with the engine; each builder runs when its scene is loaded. BuildStartup creates the
 * managers and hands them what they refer to: fixed view ids, blueprints, and pointers to one
 * another. An object therefore has to be built before the one whose callback stores its address,
 * which sets much of the order below. The environments come from one table that both the scene
 * list and the environment manager read.
 */
#include "apps/common/StartupScene.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/review/CameraTools.hpp"
#include "app/review/ToolsManager.hpp"
#include "app/review/VRCameraController.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "app/showroom/AssetBundleManager.hpp"
#include "app/showroom/CollabInteractionManager.hpp"
#include "app/showroom/EnvironmentManager.hpp"
#include "app/showroom/IngameEditorMgr.hpp"
#include "app/showroom/PlacableObject.hpp"
#include "app/showroom/TrekorerEnvironment.hpp"
#include "app/showroom/ZyvoReplayManager.hpp"
#include "app/steps/JobHandler.hpp"
#include "app/steps/SessionInitializer.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/SceneContent.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::SceneObject;

// Fixed view ids of the start-up scene's managers, the same on every client.
constexpr int RoomManagerViewId = 2;
constexpr int VoiceManagerViewId = 3;
constexpr int ToolsManagerViewId = 4;
constexpr int InteractionManagerViewId = 5;
constexpr int EnvironmentManagerViewId = 6;
constexpr int PlacementEditorViewId = 7;
// Ids from here on belong to the pieces on show, so a further manager needs an unused id below 20.
constexpr int FirstShowpieceViewId = 20;

// The built-in environments, each a floor that is also the area players stand in.
struct BuiltInEnvironment {
    // The scene's name, used both to list the scene and to fill the environment manager's list, so
    // the two cannot drift apart.
    const char* scene;
    // Becomes the scale of a unit cube: {8, 0.1, 6} is a floor 8 wide, 6 deep and 0.1 thick.
    Engine::Vector3 floorSize;
};
// The two indices are positions in BuiltInEnvironments and have to change with it when entries are
// moved or put in front.
constexpr int ShowroomIndex = 0;
constexpr int ConferenceRoomIndex = 1;
const BuiltInEnvironment BuiltInEnvironments[] = {{"Env_Showroom", {20, 0.1f, 20}},
                                                  {"Env_Conference Room", {8, 0.1f, 6}}};

// For objects that the scene creates itself on every client: the id is set in the callback given
// to AddComponent, and must differ from every other fixed id in the room. The blueprints in this
// scene get a view without an id instead.
Platform::Room::NetworkView& AddView(SceneObject& object, int id) {
    return object.AddComponent<Platform::Room::NetworkView>(
        [id](Platform::Room::NetworkView& v) { v.SetViewId(id); });
}

// A cross-section tool: a networked interactable that a grab may take over.
SceneObject& CrossSectionBlueprint(std::string name, bool sphere) {
    SceneObject& blueprint = SceneObject::CreateBlueprint(std::move(name));
    blueprint.AddComponent<Platform::Room::NetworkView>().ownershipOption =
        Platform::Room::OwnershipOption::Takeover;
    // Kinematic, so a tool stays where it is put instead of falling or being pushed about by
    // physics.
    blueprint.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    if (sphere) {
        blueprint.AddComponent<Engine::SphereCollider>();
    } else {
        // The plane's collider is a sheet 1 by 1 and 0.01 thick; the sphere keeps its collider's
        // default size.
        blueprint.AddComponent<Engine::BoxCollider>().SetSize({1, 0.01f, 1});
    }
    blueprint.AddComponent<Interactions::ZyvoGrabbable>();
    blueprint.AddComponent<Collaboration::CollabInteractableObject>();
    return blueprint;
}

// The hand-held camera: a VR player's is instantiated in the room by its name, the others' are local copies.
SceneObject& CameraToolBlueprint() {
    // The lens and the screen are children of the tool and are made first, because the
    // controller's callback stores pointers to both.
    SceneObject& tool = SceneObject::CreateBlueprint("CameraTool");
    tool.AddComponent<Platform::Room::NetworkView>();
    SceneObject& lens = SceneObject::CreateBlueprint("Lens");
    lens.GetTransform().SetParent(&tool.GetTransform(), false);
    auto& camera = lens.AddComponent<Engine::Camera>();
    SceneObject& screen = SceneObject::CreateBlueprint("Screen");
    screen.GetTransform().SetParent(&tool.GetTransform(), false);
    tool.AddComponent<Tools::VRCameraController>([&](Tools::VRCameraController& c) {
        c._camera = &camera;
        c._screenRenderer = &screen;
        c._cameraViewMat = &Engine::Assets::Create<Engine::Material>("Unlit/Texture");
        // Headless runs render on the CPU: photos at a size it draws quickly.
        c._screenshotResWidth = 640;
        c._screenshotResHeight = 360;
    });
    // Registered once its parts and controller are in place, so the room can find the whole tool
    // by name; the reference returned serves for the local copies.
    RegisterBlueprint(tool);
    return tool;
}

// A stand the placement editor places in the room by its name: its body of boxes (size and centre each) and
// the select handle over it, which edit mode shows.
void PlaceableBlueprint(std::string_view name,
                        std::initializer_list<std::pair<Engine::Vector3, Engine::Vector3>> boxes, float top) {
    // `top` is the height of the stand's highest point, which the caller works out from its boxes;
    // nothing here checks it against them.
    SceneObject& blueprint = SceneObject::CreateBlueprint(std::string(name));
    blueprint.AddComponent<Platform::Room::NetworkView>();
    int part = 0;
    for (const auto& [size, centre] : boxes) {
        // The count goes up before it is used, so the parts are named "Body 1", "Body 2" and so
        // on.
        AddBody(blueprint, "Body " + std::to_string(++part), size, false, true)
            .GetTransform()
            .SetLocalPosition(centre);
    }
    Engine::MeshRenderer& select = AddBody(blueprint, "Select", {0.15f, 0.15f, 0.15f}, true, true);
    // The handle's centre sits 0.15 above the top. For the pedestal, with top 1, that is 1.15, so
    // a sphere 0.15 across starts at 1.075 and clears the stand.
    select.GetTransform().SetLocalPosition({0, top + 0.15f, 0});
    // Hidden from the start, so a newly placed stand shows no handle outside edit mode.
    select.GetSceneObject().SetActive(false);
    blueprint.AddComponent<Collaboration::PlacableObject>(
        [&](Collaboration::PlacableObject& p) { p._selectNode = &select.GetSceneObject(); });
    // Registered under the very name the editor class defines, which is how a placed stand is
    // found again on the other clients.
    Engine::Resources::Register(std::string(name), blueprint);
}

// The placement editor, which the wrist menu's controls drive: a pedestal and a video panel on its post.
void BuildPlacementEditor() {
    using Editor = Collaboration::IngameEditorMgr;
    PlaceableBlueprint(Editor::PedestalBlueprint, {{{0.6f, 1, 0.6f}, {0, 0.5f, 0}}}, 1);
    // The post reaches from 0 to 1 and the panel, 0.9 high round 1.4, from 0.95 to 1.85. They
    // overlap by 0.05, so no gap shows, and 1.85 is the top handed over. A change to the panel's
    // size or centre needs a new top.
    PlaceableBlueprint(Editor::ScreenBlueprint,
                       {{{0.08f, 1.0f, 0.08f}, {0, 0.5f, 0}}, {{1.6f, 0.9f, 0.05f}, {0, 1.4f, 0}}}, 1.85f);
    auto& editor = SceneObject::Create("Placement editor");
    AddView(editor, PlacementEditorViewId);
    editor.AddComponent<Editor>();
}

// The review tools of the session: cross-sections, the camera tool, photos and saved views.
void BuildReviewTools() {
    auto& tools = SceneObject::Create("Review tools");
    AddView(tools, ToolsManagerViewId);
    SceneObject& plane = CrossSectionBlueprint("CullPlane", false);
    SceneObject& sphere = CrossSectionBlueprint("CullSphere", true);
    tools.AddComponent<Tools::ToolsManager>([&](Tools::ToolsManager& t) {
        t._cullPlaneBlueprint = &plane;
        t._cullSphereBlueprint = &sphere;
    });
    SceneObject& camera = CameraToolBlueprint();
    tools.AddComponent<Tools::CameraTools>([&](Tools::CameraTools& c) { c._cameraToolBlueprint = &camera; });
}

// Runs each time one of the built-in environment scenes is loaded and makes a floor, the lights
// and the environment object of its own for that scene.
void BuildEnvironment(const BuiltInEnvironment& environment) {
    auto& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetLocalScale(environment.floorSize);
    floor.AddComponent<Engine::MeshFilter>().SetSharedMesh(
        &Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube()));
    // Added before DressFloor, which gives the floor its material. The same renderer later serves
    // as the bounds of the players' area, so resizing the floor resizes that area too.
    auto& area = floor.AddComponent<Engine::MeshRenderer>();
    DressFloor(floor);
    AddLights();
    SceneObject::Create("Environment")
        .AddComponent<Collaboration::TrekorerEnvironment>(
            [&](Collaboration::TrekorerEnvironment& e) { e._playerBoundsMesh = &area; });
}

// The environments round the model, after the session manager whose folder holds the environment bundles.
void BuildEnvironmentManager() {
    auto& environments = SceneObject::Create("Environments");
    // Put on the object ahead of the environment manager, which works with the bundles.
    environments.AddComponent<Collaboration::AssetBundleManager>();
    AddView(environments, EnvironmentManagerViewId);
    environments.AddComponent<Collaboration::EnvironmentManager>([](Collaboration::EnvironmentManager& m) {
        // Keeps the table's order, on which the two indices set below rely.
        for (const BuiltInEnvironment& environment : BuiltInEnvironments) {
            m._defaultEnvironments.emplace_back(environment.scene);
        }
        // Players join a few steps back from the model, the pieces on show in view.
        m._joinRoomDistanceFromModel = 4;
        m._showroomIndex = ShowroomIndex;
        m._conferenceRoomIndex = ConferenceRoomIndex;
    });
}

// Creates the managers from the general to the particular: settings and portal session, work
// session, environments, voice, room, then the tools and pieces used in the room, and last the
// initializer. `options` is only read while this runs; the values needed later are copied into the
// components.
void BuildStartup(const RoomOptions& options) {
    // The chosen microphone, which the voice manager follows from its start.
    SceneObject::Create("Settings").AddComponent<Shell::SettingsManager>();
    SceneObject::Create("Portal session").AddComponent<Portal::SessionManager>();

    auto& session = SceneObject::Create("Session");
    session.AddComponent<Work::TrekorerSessionManager>();
    // The broker's options are passed on unchanged, empty ones included; this code puts no
    // defaults in their place.
    session.AddComponent<Work::JobRequestManager>([&](Work::JobRequestManager& jobs) {
        jobs._mqttBrokerHost = options.mqttHost;
        jobs._mqttBrokerPort = options.mqttPort;
        jobs._mqttCaFile = options.mqttCaFile;
        jobs._mqttCrlFile = options.mqttCrlFile;
    });
    BuildEnvironmentManager();

    auto& voiceObject = SceneObject::Create("Voice");
    AddView(voiceObject, VoiceManagerViewId);
    // Built ahead of the room object because the network manager below takes a pointer to it.
    auto& voice = voiceObject.AddComponent<Collaboration::RelayVoiceManager>();

    auto& room = SceneObject::Create("Room");
    room.AddComponent<Collaboration::CollabTypeSerializer>();
    AddView(room, RoomManagerViewId);
    room.AddComponent<Collaboration::CollabNetworkManager>([&](Collaboration::CollabNetworkManager& m) {
        m._connectionSettings.host = options.roomHost;
        m._connectionSettings.port = options.roomPort;
        m._connectionSettings.applicationId = "zyvo";
        // Red, green, blue and alpha from 0 to 1. A player given the first colour reads "colour
        // 0.90 0.30 0.24" in the status lines.
        m._playerColors = {{0.90f, 0.30f, 0.24f, 1}, {0.20f, 0.60f, 0.86f, 1}, {0.18f, 0.80f, 0.44f, 1},
                           {0.95f, 0.77f, 0.06f, 1}, {0.61f, 0.35f, 0.71f, 1}, {0.90f, 0.49f, 0.13f, 1}};
        m._voiceManager = &voice;
    });
    // Offline mode is only ever switched on here; without the option the shared client keeps the
    // mode it has.
    if (options.offline) Platform::Room::RoomClient::Default().SetOfflineMode(true);

    // The room's shared manipulations: remote grabs, the hidden objects shown again, teleport particles.
    auto& interactions = SceneObject::Create("Room interactions");
    AddView(interactions, InteractionManagerViewId);
    // A blueprint rather than an object of the scene, so no particles play until the interaction
    // manager makes use of it.
    SceneObject& particle = SceneObject::CreateBlueprint("Teleport particle");
    auto& particles = particle.AddComponent<Engine::ParticleSystem>();
    interactions.AddComponent<Collaboration::CollabInteractionManager>(
        [&](Collaboration::CollabInteractionManager& m) { m._teleportParticleBlueprint = &particles; });
    BuildReviewTools();
    BuildPlacementEditor();
    BuildShowpieces(FirstShowpieceViewId);

    SceneObject::Create("Replay").AddComponent<ZyvoReplay::ZyvoReplayManager>(
        [](ZyvoReplay::ZyvoReplayManager& r) {
            r._recordOnStart = false;  // nothing records a front end's run unless asked to
        });

    // Only the blueprint is made here, with a view that has no fixed id; the initializer holds the
    // pointer to it and so comes after it.
    auto& jobSystem = SceneObject::CreateBlueprint("Job system");
    jobSystem.AddComponent<Platform::Room::NetworkView>();
    jobSystem.AddComponent<Work::JobHandler>();
    SceneObject::Create("Initializer")
        .AddComponent<Work::SessionInitializer>(
            [&](Work::SessionInitializer& i) { i._jobSystemBlueprint = &jobSystem; });
}

}  // namespace

// The order of these calls gives the build indices: "Startup" has to stay first and "Player"
// second, with the environments after them. `buildPlayer` must hold a function, since calling an
// empty one throws when the player scene is loaded.
void RegisterScenes(const RoomOptions& options, std::function<void()> buildPlayer) {
    // Captured by value, because the scene may be built long after the caller's options are gone.
    Engine::SceneManager::AddToBuild("Startup", [options](Engine::Scene) { BuildStartup(options); });
    Engine::SceneManager::AddToBuild(
        "Player", [buildPlayer = std::move(buildPlayer)](Engine::Scene) { buildPlayer(); });
    for (const BuiltInEnvironment& environment : BuiltInEnvironments) {
        Engine::SceneManager::AddToBuild(environment.scene,
                                         [&environment](Engine::Scene) { BuildEnvironment(environment); });
    }
}

}  // namespace Zyvo::FrontEnd
