#include "apps/vr/VRScenes.hpp"

#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/VRInteractionManager.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/ui/VR_UIController.hpp"
#include "apps/common/Devices.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/UiInput.hpp"
#include "apps/vr/LaserInputModule.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Vr {
namespace {

using Engine::SceneObject;
using FrontEnd::Under;
using Platform::Vr::ControllerHand;
using Platform::Xr::TrackedPoseSource;

// The shell's controller, with the wrist menu shown in the room on this device too.
class FrontEndVRUIController : public Shell::VR_UIController {
    ZYVO_COMPONENT(FrontEndVRUIController, Shell::VR_UIController)
public:
    FrontEndVRUIController() = default;
    FrontEndVRUIController(const FrontEndVRUIController& other) : VR_UIController(other) {}
    void Initialize() override {
        VR_UIController::Initialize();
        BindJoinHandler(FrontEnd::ShowRootMenuTag, [this] { FrontEnd::ShowRootMenuOnThisDevice(*this); });
    }
    void OnDestroy() override {
        UnbindJoinHandler(FrontEnd::ShowRootMenuTag);
        VR_UIController::OnDestroy();
    }
};

// The wrist menu in canvas units.
constexpr Engine::Vector2 WristSize{1000, 700};

SceneObject& Tracked(std::string name, SceneObject& playArea, TrackedPoseSource source) {
    SceneObject& object = Under(std::move(name), playArea);
    object.AddComponent<Platform::Xr::TrackedPoseDriver>([&](Platform::Xr::TrackedPoseDriver& d) { d.poseSource = source; });
    return object;
}

Platform::Vr::Grabber& AddGrabber(SceneObject& controller, ControllerHand hand) {
    return controller.AddComponent<Platform::Vr::Grabber>([&](Platform::Vr::Grabber& g) { g.handSide = hand; });
}

void BuildRig() {
    auto& playArea = SceneObject::Create("PlayArea");
    auto& head = Tracked("Head", playArea, TrackedPoseSource::Head);
    head.AddComponent<Engine::Camera>();
    auto& left = Tracked("LeftController", playArea, TrackedPoseSource::LeftHand);
    auto& right = Tracked("RightController", playArea, TrackedPoseSource::RightHand);
    auto& leftGrabber = AddGrabber(left, ControllerHand::Left);
    auto& rightGrabber = AddGrabber(right, ControllerHand::Right);
    auto& teleporter = playArea.AddComponent<Interactions::ZyvoTeleporter>([&](Interactions::ZyvoTeleporter& t) {
        t._player = &playArea.GetTransform();
        t._headTransform = &head.GetTransform();
    });
    // The toolkit's set-up names the headset the UI controller puts the dark room under.
    auto& setup = playArea.AddComponent<Platform::Vr::Toolkit::SdkSetup>([&](Platform::Vr::Toolkit::SdkSetup& s) {
        s.boundaries = &playArea;
        s.headset = &head;
        s.leftController = &left;
        s.rightController = &right;
    });
    // On the play area, which the environments place on a join.
    playArea.AddComponent<Platform::Vr::Toolkit::SdkManager>(
        [&](Platform::Vr::Toolkit::SdkManager& m) { m.setups = {&setup}; });
    playArea.AddComponent<Shell::VRReferenceAssigner>([&](Shell::VRReferenceAssigner& r) {
        r._leftController = &left;
        r._rightController = &right;
        r._playArea = &playArea;
        r._headTransform = &head;
        r._leftGrabber = &leftGrabber;
        r._rightGrabber = &rightGrabber;
        r._teleporter = &teleporter;
    });
}

// The avatar: pivot with the head mesh, two hands and two spectator points behind and beside it.
SceneObject& VRPlayerBlueprint() {
    SceneObject* pivot = nullptr;
    SceneObject& player = FrontEnd::PlayerBlueprint("VRPlayer", pivot);
    SceneObject& headMesh = Under("HeadMesh", *pivot, true);
    SceneObject& left = Under("LeftHand", player, true);
    SceneObject& right = Under("RightHand", player, true);
    auto& leftHand = left.AddComponent<Shell::CollabHandsController>(
        [](Shell::CollabHandsController& h) { h._HandSide = Shell::HandSide::Left; });
    auto& rightHand = right.AddComponent<Shell::CollabHandsController>(
        [](Shell::CollabHandsController& h) { h._HandSide = Shell::HandSide::Right; });
    SceneObject& behind = Under("Spectator behind", player, true);
    SceneObject& beside = Under("Spectator beside", player, true);
    behind.GetTransform().SetLocalPosition({0, 2, -3});
    beside.GetTransform().SetLocalPosition({3, 2, 0});
    // The wrist menu rides on the left hand, a panel in the world the laser points at (its collider is what
    // the pointer's ray finds); the UI controller takes the local player's one on a join.
    auto& wrist = FrontEnd::AddRootMenu<Shell::WristMenu>(
        "Wrist menu", &left, true, {.canvas = {.mode = Engine::RenderMode::WorldSpace, .size = WristSize, .unit = 0.0004f}});
    SceneObject& wristObject = wrist.GetSceneObject();
    wristObject.GetTransform().SetLocalPosition({0.15f, 0.25f, 0.25f});
    wristObject.AddComponent<Engine::BoxCollider>().SetSize({WristSize.x, WristSize.y, 10});
    wrist._canvas = wristObject.GetComponent<Engine::Canvas>();
    wrist._canvasHeightNormal = WristSize.y;
    wrist._canvasHeightSubmenu = WristSize.y;
    player.AddComponent<Shell::CollabVRPlayer>([&](Shell::CollabVRPlayer& p) {
        p._wristMenu = &wrist;
        p._pivotTransform = &pivot->GetTransform();
        p._headMeshObject = &headMesh;
        p._leftControllerObject = &left;
        p._rightControllerObject = &right;
        p._leftHandsController = &leftHand;
        p._rightHandsController = &rightHand;
        p._spectatorPoints = {&behind.GetTransform(), &beside.GetTransform()};
    });
    FrontEnd::RegisterBlueprint(player);
    return player;
}

// The black mesh around the headset while the loading screen is up.
Shell::DarkRoom& DarkRoomBlueprint() {
    SceneObject& blueprint = SceneObject::CreateBlueprint("DarkRoom");
    auto& renderer = blueprint.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(&Engine::Assets::Create<Engine::Material>());
    return blueprint.AddComponent<Shell::DarkRoom>([&](Shell::DarkRoom& d) {
        d._renderer = &renderer;
        d._colorPropertyName = "_Color";
    });
}

}  // namespace

void BuildPlayerScene() {
    SceneObject::Create("Controller input").AddComponent<Platform::Vr::ControllerInput>();
    SceneObject& events = SceneObject::Create("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<LaserInputModule>().SetInputOverride(&FrontEnd::UiInput::Instance());
    BuildRig();
    Shell::DarkRoom& darkroom = DarkRoomBlueprint();
    FrontEnd::AddUIController<FrontEndVRUIController>(
        [&](FrontEndVRUIController& c) { c._darkroomBlueprint = &darkroom; });
    SceneObject& blueprint = VRPlayerBlueprint();
    SceneObject::Create("Interactions").AddComponent<Shell::VRInteractionManager>(
        [&](Shell::VRInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

FrontEnd::Controllers ConnectDevices() {
    using C = Platform::Xr::InputDeviceCharacteristics;
    using Platform::Xr::XrFeed;
    FrontEnd::ConnectHeadset("Headset", 72);
    const C hand = C::HeldInHand | C::Controller | C::TrackedDevice;
    FrontEnd::Controllers controllers{XrFeed::Connect("Left controller", hand | C::Left, {1, true, false}),
                                      XrFeed::Connect("Right controller", hand | C::Right, {1, true, false})};
    XrFeed::SetPose(controllers.left, {-0.3f, 1.2f, 0.3f}, Engine::Quaternion::Identity());
    // The right hand rests pointing a little down, at what stands on the floor a few steps ahead.
    XrFeed::SetPose(controllers.right, {0.3f, 1.2f, 0.3f}, Engine::Quaternion::Euler(12, 0, 0));
    return controllers;
}

}  // namespace Zyvo::Vr
