#include "apps/vr/VRScenes.hpp"

#include "app/shell/ControllerMeshHandler.hpp"
#include "app/shell/VRInteractionManager.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ZyvoHandController.hpp"
#include "app/shell/ui/VR_UIController.hpp"
#include "apps/common/Devices.hpp"
#include "apps/common/Highlighting.hpp"
#include "apps/common/PlayerBlueprints.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/SceneContent.hpp"
#include "apps/common/UiInput.hpp"
#include "apps/vr/LaserInputModule.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrFeed.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/interactions/curves/BezierSpline.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleportCursor.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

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
    void Initialize() override {
        VR_UIController::Initialize();
        BindJoinHandler(FrontEnd::ShowRootMenuTag, [this] { FrontEnd::ShowRootMenuOnThisDevice(*this); });
    }
    void OnDestroy() override {
        UnbindJoinHandler(FrontEnd::ShowRootMenuTag);
        VR_UIController::OnDestroy();
    }
};

// The reach of a hand round its controller, in metres.
constexpr float ReachRadius = 0.1f;

SceneObject& Tracked(std::string name, SceneObject& playArea, TrackedPoseSource source) {
    SceneObject& object = Under(std::move(name), playArea);
    object.AddComponent<Platform::Xr::TrackedPoseDriver>(
        [&](Platform::Xr::TrackedPoseDriver& d) { d.poseSource = source; });
    return object;
}

// Where the devices rest until a script poses them, in the play area.
constexpr Engine::Vector3 HeadRest{0, 1.6f, 0};
constexpr Engine::Vector3 LeftRest{-0.3f, 1.2f, 0.3f};
constexpr Engine::Vector3 RightRest{0.3f, 1.2f, 0.3f};
// Where the learner stands in a training part: before the workbench, facing it.
constexpr Engine::Vector3 TrainingStand{0, 0, -0.4f};
// The right hand rests pointing a little down, at what stands on the floor a few steps ahead.
const Engine::Quaternion RightRestTurn = Engine::Quaternion::Euler(12, 0, 0);

// The training's hand on a tracked controller: a kinematic body that carries the reach, a sphere round the
// hand that rays pass through, so a grip takes the closest grabbable it touches.
Interactions::ZyvoGrabber& AddGrabber(SceneObject& controller, ControllerHand hand) {
    controller.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& grabber = controller.AddComponent<Interactions::ZyvoGrabber>([&](Interactions::ZyvoGrabber& g) {
        g.handSide = hand;
        g._controllerTracker = controller.GetComponent<Platform::Xr::TrackedPoseDriver>();
    });
    SceneObject& reach = Under(controller.Name() + " reach", controller);
    reach.SetLayer(Engine::Physics::IgnoreRaycastLayer);
    auto& sphere = reach.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(ReachRadius);
    sphere.SetIsTrigger(true);
    reach.AddComponent<Platform::Vr::GrabReach>();
    return grabber;
}

// The controller in the hand: its model (hidden until shown) and the hand pose its input gives, which holds
// the controller while the model shows.
void AddControllerModel(SceneObject& controller) {
    SceneObject& model = Under(controller.Name() + " model", controller);
    FrontEnd::AddBody(model, "Body", {0.04f, 0.04f, 0.12f}, false, false);
    auto& meshes = controller.AddComponent<Shell::ControllerMeshHandler>(
        [&](Shell::ControllerMeshHandler& m) { m._oculusController.MeshRoot = &model; });
    controller.AddComponent<Engine::Animator>([](Engine::Animator& a) {
        using Type = Engine::AnimatorControllerParameterType;
        a.AddParameter("Pose", Type::Int);
        for (const char* pose : {"ThumbBtn", "ThumbGrip", "ThumbJoystick"}) a.AddParameter(pose, Type::Bool);
    });
    controller.AddComponent<Shell::ZyvoHandController>(
        [&](Shell::ZyvoHandController& h) { h.controllerMeshHandler = &meshes; });
}

// The left controller's teleport aim, held with the thumbstick's click: the arc, drawn by a spline, and its
// cursor.
void AddTeleportAim(SceneObject& controller, Interactions::ZyvoTeleporter& teleporter) {
    SceneObject& cursorBlueprint = SceneObject::CreateBlueprint("Teleport cursor");
    auto& cursor = cursorBlueprint.AddComponent<Interactions::ZyvoPlayerTeleportCursor>();
    SceneObject& aim = Under("Teleport aim", controller);
    auto& spline = aim.AddComponent<Interactions::BezierSpline>(
        [](Interactions::BezierSpline& s) { s._useSourceDestination = false; });
    aim.AddComponent<Interactions::ZyvoPlayerTeleport>([&](Interactions::ZyvoPlayerTeleport& t) {
        t._spline = &spline;
        t._teleporter = &teleporter;
        t._cursorBlueprint = &cursor;
        t._button = Platform::Vr::ControllerBinding::LeftThumbstick;
    });
}

// What the toolkit, the shell and the training are told of a rig.
struct Rig {
    SceneObject* playArea;
    SceneObject* head;
    SceneObject* left;
    SceneObject* right;
    Interactions::ZyvoGrabber* leftGrabber;
    Interactions::ZyvoGrabber* rightGrabber;
    Interactions::ZyvoTeleporter* teleporter;
};

// The play area with the tracked head and its camera, the two hands and the teleporter with its aim.
Rig BuildTrackedRig() {
    auto& playArea = SceneObject::Create("PlayArea");
    auto& head = Tracked("Head", playArea, TrackedPoseSource::Head);
    // The hands come close to the eyes.
    FrontEnd::AddHighlighting(
        head.AddComponent<Engine::Camera>([](Engine::Camera& c) { c.nearClipPlane = 0.05f; }));
    auto& left = Tracked("LeftController", playArea, TrackedPoseSource::LeftHand);
    auto& right = Tracked("RightController", playArea, TrackedPoseSource::RightHand);
    auto& leftGrabber = AddGrabber(left, ControllerHand::Left);
    auto& rightGrabber = AddGrabber(right, ControllerHand::Right);
    AddControllerModel(left);
    AddControllerModel(right);
    auto& teleporter =
        playArea.AddComponent<Interactions::ZyvoTeleporter>([&](Interactions::ZyvoTeleporter& t) {
            t._player = &playArea.GetTransform();
            t._headTransform = &head.GetTransform();
        });
    AddTeleportAim(left, teleporter);
    return {&playArea, &head, &left, &right, &leftGrabber, &rightGrabber, &teleporter};
}

void BuildRig() {
    const Rig rig = BuildTrackedRig();
    SceneObject& playArea = *rig.playArea;
    // The toolkit's set-up names the headset the UI controller puts the dark room under.
    auto& setup =
        playArea.AddComponent<Platform::Vr::Toolkit::SdkSetup>([&](Platform::Vr::Toolkit::SdkSetup& s) {
            s.boundaries = &playArea;
            s.headset = rig.head;
            s.leftController = rig.left;
            s.rightController = rig.right;
        });
    // On the play area, which the environments place on a join.
    playArea.AddComponent<Platform::Vr::Toolkit::SdkManager>(
        [&](Platform::Vr::Toolkit::SdkManager& m) { m.setups = {&setup}; });
    playArea.AddComponent<Shell::VRReferenceAssigner>([&](Shell::VRReferenceAssigner& r) {
        r._leftController = rig.left;
        r._rightController = rig.right;
        r._playArea = &playArea;
        r._headTransform = rig.head;
        r._leftGrabber = rig.leftGrabber;
        r._rightGrabber = rig.rightGrabber;
        r._teleporter = rig.teleporter;
    });
}

// Gives the training scene's reference manager the rig's hands, their reach and the teleporter, which only
// the rig knows; the scene makes the manager after the rig.
class TrainingRigReferences : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TrainingRigReferences, Engine::SceneBehaviour)
public:
    TrainingRigReferences() = default;
    TrainingRigReferences(const TrainingRigReferences& other) = default;

    Engine::Ref<Interactions::ZyvoGrabber> _leftGrabber, _rightGrabber;
    Engine::Ref<Interactions::ZyvoTeleporter> _teleporter;

    void Start() override {
        Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
        if (!references) return;
        references->_leftGrabber = _leftGrabber.Get();
        references->_rightGrabber = _rightGrabber.Get();
        auto reach = [](Interactions::ZyvoGrabber* hand) -> Engine::Collider* {
            Platform::Vr::GrabReach* found = hand ? hand->GetGrabReach() : nullptr;
            return found ? found->GetComponent<Engine::SphereCollider>() : nullptr;
        };
        references->_leftPointerTrigger = reach(_leftGrabber.Get());
        references->_rightPointerTrigger = reach(_rightGrabber.Get());
        references->_teleporter = _teleporter.Get();
    }
};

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
    SceneObject& blueprint = *FrontEnd::RegisterPlayerBlueprints().vr;
    SceneObject::Create("Interactions")
        .AddComponent<Shell::VRInteractionManager>(
            [&](Shell::VRInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

Engine::Transform& BuildTrainingRig() {
    SceneObject::Create("Controller input").AddComponent<Platform::Vr::ControllerInput>();
    const Rig rig = BuildTrackedRig();
    rig.playArea->GetTransform().SetPosition(TrainingStand);
    rig.playArea->AddComponent<TrainingRigReferences>([&](TrainingRigReferences& r) {
        r._leftGrabber = rig.leftGrabber;
        r._rightGrabber = rig.rightGrabber;
        r._teleporter = rig.teleporter;
    });
    return rig.head->GetTransform();
}

FrontEnd::Controllers ConnectDevices() {
    using C = Platform::Xr::InputDeviceCharacteristics;
    using Platform::Xr::XrFeed;
    const Platform::Xr::InputDevice head = FrontEnd::ConnectHeadset("Headset", 72, HeadRest.y);
    const C hand = C::HeldInHand | C::Controller | C::TrackedDevice;
    FrontEnd::Controllers controllers{
        .left = XrFeed::Connect("Left controller", hand | C::Left, {1, true, false}),
        .right = XrFeed::Connect("Right controller", hand | C::Right, {1, true, false}),
        .head = head,
        .leftRest = {LeftRest},
        .rightRest = {RightRest, RightRestTurn},
        .headRest = {HeadRest}};
    XrFeed::SetPose(controllers.left, LeftRest, Engine::Quaternion::Identity());
    XrFeed::SetPose(controllers.right, RightRest, RightRestTurn);
    return controllers;
}

}  // namespace Zyvo::Vr
