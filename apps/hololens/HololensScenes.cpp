#include "apps/hololens/HololensScenes.hpp"

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/Spatial_InteractionManager.hpp"
#include "app/shell/ui/CustomTouchPointer.hpp"
#include "app/shell/ui/HololensUIController.hpp"
#include "apps/common/Devices.hpp"
#include "apps/common/Highlighting.hpp"
#include "apps/common/PlayerBlueprints.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/UiInput.hpp"
#include "apps/hololens/AirTap.hpp"
#include "apps/hololens/FingertipInput.hpp"
#include "engine/RectTransform.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Hololens {

using Engine::SceneObject;

namespace {

using Platform::Vr::ControllerHand;
using Platform::Xr::TrackedPoseSource;

// Where the hands' index fingertips rest until a script poses them, in the playspace: low, well before the
// panel.
constexpr Engine::Vector3 LeftHandRest{-0.2f, 1.1f, 0.3f};
constexpr Engine::Vector3 RightHandRest{0.2f, 1.1f, 0.3f};
// The touch module raycasts from a little back along the finger, so the finger pushed into a panel still
// sees it from the front.
constexpr Engine::Vector3 TouchAnchor{0, 0, -0.1f};

// The event system: the fingertips' module first, taking over while a fingertip is near the panel, and the
// cursor's air tap (the mouse through the headset's camera) otherwise.
FingertipInput& AddEventSystem(Engine::Canvas& panel, Engine::Camera& lens) {
    SceneObject& object = SceneObject::Create("EventSystem");
    object.AddComponent<Engine::EventSystem>();
    auto& touch = object.AddComponent<FingertipInput>([&](FingertipInput& t) {
        t._canvases.emplace_back(panel);
        t._headsetCamera = &lens;
    });
    object.AddComponent<Engine::StandaloneInputModule>().SetInputOverride(&FrontEnd::UiInput::Instance());
    return touch;
}

// A tracked hand, placed at its index fingertip, which touches the touchable panels and shows a dot where it
// will touch.
Engine::Transform& Fingertip(std::string name, SceneObject& playspace, TrackedPoseSource source,
                             ControllerHand hand) {
    SceneObject& tip = FrontEnd::Under(name, playspace);
    tip.AddComponent<Platform::Xr::TrackedPoseDriver>(
        [&](Platform::Xr::TrackedPoseDriver& d) { d.poseSource = source; });
    SceneObject& anchor = FrontEnd::Under(name + " touch anchor", tip);
    anchor.GetTransform().SetLocalPosition(TouchAnchor);

    // The dot: a small world canvas of its own, which nothing raycasts.
    SceneObject& cursor = SceneObject::Create(name + " cursor");
    SceneObject& dotCanvas = FrontEnd::Under("Dot canvas", cursor);
    auto& rect = dotCanvas.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({20, 20});
    rect.SetLocalScale({0.001f, 0.001f, 0.001f});
    dotCanvas.AddComponent<Engine::Canvas>(
        [](Engine::Canvas& c) { c.renderMode = Engine::RenderMode::WorldSpace; });
    SceneObject& dot = FrontEnd::Under("Dot", dotCanvas);
    FrontEnd::FillParent(dot);
    auto& image = dot.AddComponent<Engine::Image>();
    image.raycastTarget = false;
    image.SetEnabled(false);

    tip.AddComponent<Shell::CustomTouchPointer>([&](Shell::CustomTouchPointer& p) {
        p.ControllerSide = hand;
        p._eventCameraTransform = &anchor.GetTransform();
        p._cursor = &cursor;
        p._cursorImage = &image;
        p._normalColor = {0.85f, 0.88f, 0.95f, 0.9f};
        p._pressedColor = {0.35f, 0.75f, 0.95f, 1};
    });
    return tip.GetTransform();
}

// Every networked interactable the room holds now can be manipulated; a manipulation selects it.
void BindManipulations(Shell::Spatial_InteractionManager& manager) {
    for (Shell::ICollabInteractableObject* object :
         Engine::Object::FindObjectsOfType<Collaboration::CollabInteractableObjectBase>()) {
        SceneObject* target = Shell::SceneObjectOf(object);
        if (!target || target->GetComponent<Platform::Vr::MixedReality::ObjectManipulator>()) continue;
        auto& manipulator = target->AddComponent<Platform::Vr::MixedReality::ObjectManipulator>();
        manipulator.OnManipulationStarted.Add(
            &manager, "Spatial_SelectObject",
            [&manager](const Platform::Vr::MixedReality::ManipulationEventData& data) {
                manager.Spatial_SelectObject(data);
            });
    }
}

}  // namespace

void BuildPlayerScene() {
    // A few steps back from the model: the environments do not place a HoloLens wearer.
    auto& playspace = SceneObject::Create("MixedRealityPlayspace");
    playspace.GetTransform().SetPosition({0, 0, -4});
    auto& camera = FrontEnd::Under("Main Camera", playspace);
    auto& lens = camera.AddComponent<Engine::Camera>();
    FrontEnd::AddHighlighting(lens);
    camera.AddComponent<Platform::Xr::TrackedPoseDriver>();
    playspace.AddComponent<Shell::HololensReferenceAssigner>([&](Shell::HololensReferenceAssigner& r) {
        r._mixedRealityPlayspace = &playspace.GetTransform();
        r._cameraTransform = &camera.GetTransform();
    });

    // A panel in the room ahead of the wearer; the cursor (the hand's ray) points at it through the headset.
    auto& menu = FrontEnd::AddRootMenu<Shell::WristMenu>(
        "Hololens menu", &playspace, false,
        {.canvas = {.mode = Engine::RenderMode::WorldSpace, .unit = 0.0008f}});
    menu.GetSceneObject().GetTransform().SetLocalPosition({0, 1.75f, 1.4f});
    menu.GetSceneObject().GetComponent<Engine::Canvas>()->SetWorldCamera(&lens);
    FingertipInput& touch = AddEventSystem(*menu.GetSceneObject().GetComponent<Engine::Canvas>(), lens);
    touch._fingertips = {
        Fingertip("Left hand", playspace, TrackedPoseSource::LeftHand, ControllerHand::Left),
        Fingertip("Right hand", playspace, TrackedPoseSource::RightHand, ControllerHand::Right)};
    FrontEnd::AddUIController<Shell::HololensUIController>(
        [&](Shell::HololensUIController& c) { c._hololensMenu = &menu; });

    SceneObject& blueprint = *FrontEnd::RegisterPlayerBlueprints().hololens;

    auto& interactions = SceneObject::Create("Interactions");
    auto& manager = interactions.AddComponent<Shell::Spatial_InteractionManager>(
        [&](Shell::Spatial_InteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
    BindManipulations(manager);
    interactions.AddComponent<AirTap>([&](AirTap& tap) { tap._camera = &lens; });
}

FrontEnd::Controllers ConnectDevices() {
    using C = Platform::Xr::InputDeviceCharacteristics;
    using Platform::Xr::XrFeed;
    const C hand = C::HeldInHand | C::HandTracking | C::TrackedDevice;
    FrontEnd::Controllers hands{.left = XrFeed::Connect("Left hand", hand | C::Left),
                                .right = XrFeed::Connect("Right hand", hand | C::Right),
                                .head = FrontEnd::ConnectHeadset("HoloLens", 60),
                                .handsOnly = true,
                                .leftRest = {LeftHandRest},
                                .rightRest = {RightHandRest},
                                .headRest = {{0, 1.6f, 0}}};
    XrFeed::SetPose(hands.left, LeftHandRest, Engine::Quaternion::Identity());
    XrFeed::SetPose(hands.right, RightHandRest, Engine::Quaternion::Identity());
    return hands;
}

}  // namespace Zyvo::Hololens
