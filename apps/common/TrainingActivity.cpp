/*
 * Builds the scenes of a guided training in code and reports how far a run has come.
 * RegisterTrainingScenes creates the configuration and hands the scene manager one builder per
 * scene, so it has to run before the first of these scenes is loaded. A builder creates its
 * objects, wires them together by reference and leaves references to the main ones in file-level
 * globals. TrainingAwaitsLearner, TrainingEnded and TrainingStatusLines then combine the active
 * scene's name with those globals. WorkbenchSave carries the workbench from one run to the next
 * through the file at TrainingSavePath.
 */
#include "apps/common/TrainingActivity.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "apps/common/SceneContent.hpp"
#include "apps/common/TrainingFlow.hpp"
#include "core/TextForm.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/RectTransform.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/xr/Input.hpp"
#include "portal/AppLibraryList.hpp"
#include "portal/AppLibraryUIElement.hpp"
#include "portal/ConfirmationScreen.hpp"
#include "portal/SessionManager.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoHologramSnapZone.hpp"
#include "training/interactions/ZyvoPlayerHead.hpp"
#include "training/interactions/rotating/ZyvoLever.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ActivityPartSaveFile.hpp"
#include "training/runtime/ActivityPartSaveLoader.hpp"
#include "training/runtime/ActivityScreen.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/InstructionViewer.hpp"
#include "training/runtime/LaunchSceneManager.hpp"
#include "training/runtime/LaunchSceneUIController.hpp"
#include "training/runtime/PortalCommunicationSceneManager.hpp"
#include "training/runtime/ReturnButtons.hpp"
#include "training/runtime/UIInstructionTemplate.hpp"
#include "training/runtime/ZyvoDocentraGameplayFlowLauncher.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// A saved workbench names the assets its objects use by resource, so every mesh and material of the part is
// one, each of its own name.
Engine::Mesh& Cube() {
    // Made on first use and then shared by every Box, whose size comes from the transform's scale
    // and not from the mesh. The name set here and the last part of the resource path are the same
    // text and should change together, since a saved workbench refers to the mesh by resource.
    static Engine::Ref<Engine::Mesh> cube;
    if (!cube) {
        cube = &Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube());
        cube->SetName("Training cube");
        Engine::Resources::Register("Training/Meshes/Training cube", *cube);
    }
    return *cube;
}

// The material takes its name from the object that wears it, and its resource path from that name:
// the bench gets "Training/Materials/Bench paint". Two boxes of the same name would register under
// the same path, so names have to differ within a scene.
Engine::Material& Paint(const std::string& name, Color color) {
    Engine::Material& material = SurfaceMaterial(color);
    material.SetName(name + " paint");
    Engine::Resources::Register("Training/Materials/" + material.Name(), material);
    return material;
}

// A box of that size and colour under `parent` (a root when null), solid unless it is a trigger or has no
// collider.
enum class Shape { Solid, Trigger, Look };
// A solid or look-only box is one object scaled to `size`, so anything parented to it would
// inherit that scale. A trigger keeps scale 1 and puts the scaled mesh on a child named "<name>
// look", which lets other objects hang under it at their true size. `at` is the centre in the
// parent's space: the floor, 0.1 high and centred at y -0.05, has its top at 0.
SceneObject& Box(std::string name, SceneObject* parent, Vector3 at, Vector3 size, Color color,
                 Shape shape = Shape::Solid) {
    SceneObject& object = SceneObject::Create(std::move(name));
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    object.GetTransform().SetLocalPosition(at);
    SceneObject& look = shape == Shape::Trigger ? SceneObject::Create(object.Name() + " look") : object;
    if (&look != &object) look.GetTransform().SetParent(&object.GetTransform(), false);
    look.GetTransform().SetLocalScale(size);
    look.AddComponent<Engine::MeshFilter>().SetSharedMesh(&Cube());
    look.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({&Paint(look.Name(), color)});
    if (shape != Shape::Look) {
        auto& box = object.AddComponent<Engine::BoxCollider>();
        // The collider's size is multiplied by the object's scale. On a solid box the scale
        // already holds the size, so a unit collider fits it: the bench's 1 by 1 by 1 becomes 1.6
        // by 0.8 by 0.6. A trigger's object is unscaled and needs the full size on the collider
        // itself.
        if (&look == &object) {
            box.SetSize({1, 1, 1});
        } else {
            box.SetSize(size);
            box.SetIsTrigger(true);
        }
    }
    return object;
}

// Returns the text component and not its object, because callers wire the component into a
// controller's field. With no text given it starts empty, for a controller to fill.
Engine::Text& Label(std::string name, SceneObject& parent, std::string text = {}) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<Engine::RectTransform>();
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    return label;
}

// The caption is a Text on a child object called "Label", not on the button's own object.
// TrainingStatusLines relies on such a child when it looks for a button's caption among its
// children.
Engine::Button& UiButton(std::string name, SceneObject& parent, std::string caption) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Image>();
    Label("Label", object, std::move(caption));
    return object.AddComponent<Engine::Button>();
}

// Always adds a RectTransform, so callers may dereference GetComponent<Engine::RectTransform>() on
// the result without a null check, as BuildInstructionPanel does.
SceneObject& Panel(std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<Engine::RectTransform>();
    return object;
}

// The launch scene's start confirmation answers Return as well as a click on Start: a desktop's default
// button.
class StartOnReturn : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(StartOnReturn, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Button> _start;
    void Update() override {
        // Return counts only while the confirmation panel is really shown, parents included;
        // pressed during loading or on an error panel it does nothing. Raising the button's own
        // click event runs the same listeners as a click, so the start has a single path.
        if (_panel && _panel->ActiveInHierarchy() && _start &&
            Platform::Xr::Input::GetKeyDown(Platform::Xr::KeyCode::Return))
            _start->onClick.Raise();
    }
};

// Set by BuildLaunch, as g_portalUi is by BuildPortal, and read by the status functions from
// outside the scenes. Readers check both the active scene's name and the reference, because the
// reference is null until its scene has first been built.
Engine::Ref<Training::LaunchSceneUIController> g_launchUi;
Engine::Ref<Training::PortalCommunicationUIManager> g_portalUi;

// Builds the launch scene from the leaves up: the panels and their texts and buttons come first,
// then the controller that refers to them, then the manager that refers to the controller. The
// status functions later read the controller's panel and text fields, so they must stay filled.
void BuildLaunch() {
    // The one portal session of the process: it survives the scene changes of the training.
    SceneObject::Create("Portal session").AddComponent<Portal::SessionManager>();
    SceneObject& canvas = SceneObject::Create("Launch UI");
    canvas.AddComponent<Engine::RectTransform>();
    SceneObject& security = Panel("Security panel", canvas);
    Engine::Text& securityText = Label(
        "Text", security, "This training starts from the lobby. Please sign in there and choose it again.");
    Engine::Button& securityQuit = UiButton("Quit", security, "Quit");
    SceneObject& loading = Panel("Loading panel", canvas);
    Label("Text", loading, "Loading...");
    SceneObject& fatal = Panel("Fatal error panel", canvas);
    Engine::Text& fatalText = Label("Text", fatal);
    Engine::Button& fatalQuit = UiButton("Quit", fatal, "Quit");
    SceneObject& confirmation = Panel("Start confirmation panel", canvas);
    Engine::Text& confirmationText = Label("Text", confirmation);
    Engine::Button& start = UiButton("Start", confirmation, "Start");
    auto& ui =
        canvas.AddComponent<Training::LaunchSceneUIController>([&](Training::LaunchSceneUIController& c) {
            c._securityPanel = &security;
            c._loadingPanel = &loading;
            c._fatalErrorPanel = &fatal;
            c._startConfirmationPanel = &confirmation;
            c._securityPanelQuitButton = &securityQuit;
            c._securityPanelTextField = &securityText;
            c._fatalErrorPanelQuitButton = &fatalQuit;
            c._fatalErrorPanelTextField = &fatalText;
            c._startConfirmationPanelStartButton = &start;
            c._startConfirmationPanelTextField = &confirmationText;
        });
    g_launchUi = &ui;
    canvas.AddComponent<StartOnReturn>([&](StartOnReturn& s) {
        s._panel = &confirmation;
        s._start = &start;
    });
    SceneObject::Create("Launch").AddComponent<Training::LaunchSceneManager>(
        [&](Training::LaunchSceneManager& m) { m._uiController = &ui; });
}

// The instruction panel over the bench: each instruction a text that slides in.
void BuildInstructionPanel(Engine::Camera* camera) {
    // Takes the camera from the rig, which is why BuildPart calls this only after building the
    // rig. The panel hangs at a height of 1.9, behind the middle of the bench as seen from the
    // learner's side.
    SceneObject& panel = SceneObject::Create("Instruction panel");
    panel.GetTransform().SetPosition({0, 1.9f, 1.2f});
    panel.AddComponent<Engine::RectTransform>();
    Engine::Text& title = Label("Title", panel);
    SceneObject& instructions = Panel("Instructions", panel);
    auto& front = *Panel("Front", instructions).GetComponent<Engine::RectTransform>();
    auto& back = *Panel("Back", instructions).GetComponent<Engine::RectTransform>();
    back.SetSizeDelta({400, 100});
    // A blueprint and not a scene object: it is the template the viewer gets for its instruction
    // texts. Its UIInstructionText must point at the Text on the same object.
    SceneObject& blueprint = SceneObject::CreateBlueprint("Instruction text");
    blueprint.AddComponent<Engine::RectTransform>();
    auto& text = blueprint.AddComponent<Engine::Text>();
    auto& element = blueprint.AddComponent<Training::UIInstructionText>();
    element._text = &text;
    SceneObject& timer = Panel("Certification timer", panel);
    Engine::Text& timerText = Label("Time", timer);
    panel.AddComponent<Training::InstructionViewer>([&](Training::InstructionViewer& v) {
        v._titleTMP = &title;
        v._frontBuffer = &front;
        v._backBuffer = &back;
        v._templateText = &element;
        v._instructionText =
            &Engine::Assets::Create<Engine::TextAsset>("Translations", TrainingTranslations());
        v._UICamera = camera;
        v._instructionsParent = &instructions;
        v._certificationTimerParent = &timer;
        v._timedCertificationTimerTMP = &timerText;
    });
}

// A button pressed by grabbing it: it stays where it is.
Interactions::ZyvoGrabbable& PressButton(SceneObject& button) {
    // Being kinematic, the body is not moved by gravity or by contacts, and with the grab physics
    // set to None a grab does not pull it along either. Both are needed for the button to stay in
    // place while the grab still registers as a press.
    button.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    return button.AddComponent<Interactions::ZyvoGrabbable>(
        [](Interactions::ZyvoGrabbable& g) { g.grabPhysics = Platform::Vr::GrabPhysics::None; });
}

// The three buttons beside the bench: back to the portal scene, back to the lobby, and a call for help.
void BuildReturnButtons() {
    // The stand is an unscaled object, so the three boxes keep their own sizes and sit 0.2 apart
    // along z, at world z 0.6, 0.4 and 0.2.
    SceneObject& stand = SceneObject::Create("Return buttons");
    stand.GetTransform().SetPosition({1.3f, 1.0f, 0.6f});
    auto& menu =
        PressButton(Box("Return to menu", &stand, {0, 0, 0}, {0.12f, 0.06f, 0.12f}, {0.2f, 0.4f, 0.9f, 1}));
    auto& lobby = PressButton(
        Box("Return to lobby", &stand, {0, 0, -0.2f}, {0.12f, 0.06f, 0.12f}, {0.6f, 0.6f, 0.6f, 1}));
    SceneObject& helpObject =
        Box("Request help", &stand, {0, 0, -0.4f}, {0.12f, 0.06f, 0.12f}, {0.95f, 0.6f, 0.1f, 1});
    auto& help = PressButton(helpObject);
    stand.AddComponent<Training::ReturnButtons>([&](Training::ReturnButtons& b) {
        b._returnToMenuButton = &menu;
        b._returnToLobbyButton = &lobby;
        b._requestHelpButton = &help;
        // Works because a solid Box carries its renderer on the returned object. With the trigger
        // shape the renderer would sit on the "look" child and this lookup would not find it.
        b._requestHelpButtonRenderer = helpObject.GetComponent<Engine::MeshRenderer>();
        b._helpRequestedColor = Color(0.9f, 0.1f, 0.1f, 1);
    });
}

// Keeps the workbench between runs: the saved state (if any) is read before the launcher restores it, and
// the state is written once the training is complete.
class WorkbenchSave : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(WorkbenchSave, Engine::SceneBehaviour)
public:
    Engine::Ref<SceneObject> _workbench;
    Engine::Ref<Training::ActivityPartSaveLoader> _loader;
    Engine::Ref<Training::DocentraGameplayFlowController> _flow;

    // Prepares the loader's reference structure in one of two ways: filled from the save file, or,
    // with no part, no file or an unreadable file, holding just the workbench. Either way the
    // structure is not empty afterwards, which Save depends on when it writes from it.
    void Start() override {
        Training::DocentraActivityPart* part = Training::DocentraConfiguration::ActivityPart();
        const std::string path = TrainingSavePath();
        // A reference into the loader, not a copy: what is read, reset or added below changes the
        // structure that the loader and Save use.
        auto& structure = *_loader->_objectReferenceStructure;
        if (part && std::filesystem::exists(path)) {
            try {
                auto& data = Engine::Assets::Create<Training::ActivityPartSaveData>("Workbench save");
                Training::ActivityPartSaveFile::Read(Training::ActivityPartSaveFile::ReadFile(path),
                                                     {_workbench.Get()}, structure, data);
                // Comes after Read, so a file that throws while being read never enters the
                // dictionary. The entry is keyed by the activity part, so the loader can find the
                // state that belongs to the part being run.
                _loader->_savedActivityPartDictionary.Add(Engine::Ref<Training::DocentraActivityPart>(part),
                                                          Engine::Ref<Training::ActivityPartSaveData>(data));
                Engine::Console::Log("Restoring the workbench from " + path);
            } catch (const std::exception& error) {
                // A save that does not fit this scene is left alone; the training starts as built.
                Engine::Console::LogError("The saved workbench " + path + " is not used: " + error.what());
                // A read that failed midway may have left entries behind. Emptying the structure
                // drops them and brings its count to 0, so the next step registers the workbench
                // as on a first run.
                structure = Training::ObjectReferenceStructure();
            }
        }
        // After a good read the ids come from the file and must be kept, so the workbench is added
        // only when there are none.
        if (structure._sceneObjectsIDDictionary.Count() == 0) structure.AddSceneObject(*_workbench, nullptr);
        // The listener captures `this` and is registered under it, so that OnDestroy can remove it
        // by the same key. Left in place, it would call into a destroyed component. The flow may
        // be gone first when the scene is torn down, hence the null check there.
        _flow->TrainingComplete.Add(this, "save",
                                    [this](Training::DocentraGameplayFlowController&) { Save(); });
    }
    void OnDestroy() override {
        if (_flow) _flow->TrainingComplete.RemoveAll(this);
    }

private:
    // Runs when the flow reports the training complete. Any standard exception, from gathering the
    // state to writing the file, ends in a log line here, so a full or read-only disk costs the
    // save but does not interrupt the other listeners of that event.
    void Save() {
        const std::string path = TrainingSavePath();
        try {
            auto& data = Engine::Assets::Create<Training::ActivityPartSaveData>("Workbench state");
            // The order matters: the state is first gathered from the live objects, then turned
            // into its saveable form, and only then written together with the structure that holds
            // the objects' ids.
            data.CreateFromObjectReferenceStructure({_workbench.Get()}, *_loader->_objectReferenceStructure);
            data.ToSaveableData();
            // The "training" folder does not exist before the first save. When it is already there
            // this call changes nothing and raises no error.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            Training::ActivityPartSaveFile::WriteFile(
                path, Training::ActivityPartSaveFile::Write(*_loader->_objectReferenceStructure, data));
            Engine::Console::Log("Saved the workbench to " + path);
        } catch (const std::exception& error) {
            Engine::Console::LogError("Could not save the workbench to " + path + ": " + error.what());
        }
    }
};

// What the run reports of the workbench.
Engine::Ref<Interactions::ZyvoGrabbable> g_wrench;
Engine::Ref<Interactions::ZyvoHologramSnapZone> g_holder;
Engine::Ref<Interactions::ZyvoLever> g_lever;
Engine::Ref<PumpServiceTraining> g_flow;

// Builds both the normal and the assessed scene, which differ only in name. Order matters in the
// second half: the rig gives the head, the head gives the camera for the instruction panel, and
// the flow and the loader must exist before the launcher and WorkbenchSave refer to them.
void BuildPart(const TrainingRigBuilder& buildRig) {
    AddLights();
    Box("Floor", nullptr, {0, -0.05f, 0}, {8, 0.1f, 8}, {0.55f, 0.56f, 0.6f, 1});

    // Everything the save keeps sits under the workbench.
    SceneObject& workbench = SceneObject::Create("Workbench");
    Box("Bench", &workbench, {0, 0.4f, 0.6f}, {1.6f, 0.8f, 0.6f}, {0.45f, 0.3f, 0.2f, 1});

    // Centred at y 0.86 and 0.05 high, the wrench starts with its underside at 0.835, just above
    // the bench top at 0.8, so the two colliders do not overlap at the start.
    SceneObject& wrench =
        Box("Wrench", &workbench, {-0.5f, 0.86f, 0.5f}, {0.3f, 0.05f, 0.08f}, {0.7f, 0.7f, 0.75f, 1});
    wrench.AddComponent<Engine::Rigidbody>();
    auto& grabbable = wrench.AddComponent<Interactions::ZyvoGrabbable>();
    wrench.AddComponent<Training::DocentraSDKObject>(
        [](Training::DocentraSDKObject& o) { o._id = "Wrench"; });

    // A trigger, so the wrench can enter it instead of bumping into it. It spans x 0 to 0.4 and y
    // 0.85 to 1.15, clear of the wrench's starting place, which ends at x -0.35. Being unscaled,
    // it also leaves the hologram below it undistorted.
    SceneObject& holder = Box("Wrench holder", &workbench, {0.2f, 1.0f, 0.5f}, {0.4f, 0.3f, 0.3f},
                              {0.3f, 0.8f, 1, 0.3f}, Shape::Trigger);
    SceneObject& hologram = SceneObject::Create("Hologram");
    hologram.GetTransform().SetParent(&holder.GetTransform(), false);
    // Has the wrench's exact size, so it shows where the wrench will sit, and no collider, so it
    // cannot push the wrench away. A change to the wrench's size belongs here too.
    Box("Wrench hologram", &hologram, {0, 0, 0}, {0.3f, 0.05f, 0.08f}, {0.3f, 0.8f, 1, 0.5f}, Shape::Look);
    auto& zone =
        holder.AddComponent<Interactions::ZyvoHologramSnapZone>([&](Interactions::ZyvoHologramSnapZone& z) {
            z._id = "WrenchHolder";
            z._cloneTransform = &hologram.GetTransform();
            z._target = &grabbable;
            z._snapableOnStart = true;
            z._isGrabbableWhenSnapped = true;
        });

    // The lever faces the learner on a mount turned round and upside down: pulling the handle up tilts it
    // toward its "UP" end.
    SceneObject& mount = SceneObject::Create("Lever mount");
    mount.GetTransform().SetParent(&workbench.GetTransform(), false);
    mount.GetTransform().SetLocalPosition({0.6f, 0.9f, 0.45f});
    // The two half turns together map (x, y, z) to (x, -y, -z). The handle, 0.15 along the lever's
    // own z, therefore points to smaller z: it reaches from z 0.45 to 0.15, out over the front
    // edge of the bench at 0.3.
    mount.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 180, 180));
    SceneObject& leverObject = SceneObject::Create("Valve lever");
    leverObject.GetTransform().SetParent(&mount.GetTransform(), false);
    leverObject.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
    auto& hinge = leverObject.AddComponent<Engine::HingeJoint>();
    hinge.useLimits = true;
    // The handle can swing 45 degrees either way from level. TrainingStatusLines reports the angle
    // in the same signed form.
    hinge.limits.min = -45;
    hinge.limits.max = 45;
    SceneObject& handle =
        Box("Handle", &leverObject, {0, 0, 0.15f}, {0.05f, 0.05f, 0.3f}, {0.85f, 0.15f, 0.1f, 1});
    // The lever turns itself toward the hand; the hand does not pull its body.
    auto& leverGrip = leverObject.AddComponent<Platform::Vr::Grabbable>();
    leverGrip.grabPhysics = Platform::Vr::GrabPhysics::None;
    // A hand's reach meets the handle's collider and takes the lever through it.
    handle.AddComponent<Platform::Vr::GrabbableChild>().parentGrabbable = &leverGrip;
    auto& lever = leverObject.AddComponent<Interactions::ZyvoLever>([](Interactions::ZyvoLever& l) {
        l._id = "ValveLever";
        l.AllowPhysicsForces = false;
        l.ReturnToCenter = false;
        l.UseSmoothLook = false;
        l.SnapToGrabber = true;
    });

    // Hangs at x -1.3, beyond the bench's left end at -0.8, and at a height of 1.5, so it lies
    // well to the side of the tools on the bench.
    Box("Pressure gauge", &workbench, {-1.3f, 1.5f, 0.4f}, {0.3f, 0.3f, 0.1f}, {0.95f, 0.95f, 0.9f, 1})
        .AddComponent<Training::DocentraSDKObject>(
            [](Training::DocentraSDKObject& o) { o._id = "PressureGauge"; });
    SceneObject& confirm =
        Box("Confirm button", &workbench, {0, 0.83f, 0.38f}, {0.1f, 0.04f, 0.1f}, {0.1f, 0.8f, 0.2f, 1});
    auto& confirmButton = PressButton(confirm);
    confirm.AddComponent<Training::DocentraSDKObject>(
        [](Training::DocentraSDKObject& o) { o._id = "ConfirmButton"; });

    // The caller's rig is built here and returns the head's transform. The head then gets the
    // components that track where the learner looks, and its object is also where the camera is
    // looked up, so the rig should carry its camera there.
    Engine::Transform& head = buildRig();
    head.GetSceneObject().AddComponent<Interactions::ZyvoPlayerHead>();
    head.GetSceneObject().AddComponent<Training::DocentraSDKObject>(
        [](Training::DocentraSDKObject& o) { o._id = "PlayerHead"; });
    SceneObject::Create("References")
        .AddComponent<Training::DocentraSDKReferenceManager>(
            [&](Training::DocentraSDKReferenceManager& m) { m._headTransform = &head; });
    BuildInstructionPanel(head.GetSceneObject().GetComponent<Engine::Camera>());
    BuildReturnButtons();

    SceneObject& training = SceneObject::Create("Training");
    auto& flow = training.AddComponent<PumpServiceTraining>(
        [&](PumpServiceTraining& f) { f._confirmButton = &confirmButton; });
    auto& loader =
        training.AddComponent<Training::ActivityPartSaveLoader>([&](Training::ActivityPartSaveLoader& l) {
            l._objectsToSave = {Engine::Ref<SceneObject>(workbench)};
        });
    training.AddComponent<Training::ZyvoDocentraGameplayFlowLauncher>(
        [&](Training::ZyvoDocentraGameplayFlowLauncher& l) {
            l._activityPartSaveLoader = &loader;
            // Ties the activity part to the flow that plays it. The part is the configuration's
            // default one, the same object Configure created, so Configure must have run before a
            // part scene is built.
            for (Training::DocentraActivityPart* part :
                 {Training::DocentraAppConfiguration::INSTANCE().DefaultActivityPart()})
                l._gameplayFlowControllerDic.Add(Engine::Ref<Training::DocentraActivityPart>(part),
                                                 Engine::Ref<Training::DocentraGameplayFlowController>(flow));
        });
    training.AddComponent<WorkbenchSave>([&](WorkbenchSave& s) {
        s._workbench = &workbench;
        s._loader = &loader;
        s._flow = &flow;
    });
    // The status functions see the workbench through these four references. Both part scenes set
    // the same ones, so they always refer to the scene built last.
    g_wrench = &grabbable;
    g_holder = &zone;
    g_lever = &lever;
    g_flow = &flow;
}

void BuildPortal() {
    SceneObject& canvas = SceneObject::Create("Portal UI");
    canvas.AddComponent<Engine::RectTransform>();
    SceneObject& confirmation = Panel("Confirmation screen", canvas);
    Engine::Text& header = Label("Header", confirmation);
    Engine::Text& message = Label("Message", confirmation);
    // An empty template button; the screen's real options are the buttons it returns from
    // SpawnedButtons, which TrainingStatusLines lists.
    Engine::Button& option = UiButton("Option", confirmation, "");
    auto& screen = confirmation.AddComponent<Portal::ConfirmationScreen>([&](Portal::ConfirmationScreen& s) {
        s._headerText = &header;
        s._messageText = &message;
        s._templateButton = &option;
    });

    SceneObject& activities = Panel("Activity screen", canvas);
    Engine::Button& quit = UiButton("Quit", activities, "Quit");
    Engine::Text& done = Label("All done", activities, "You have completed all your activities.");
    SceneObject& tiles = Panel("Tiles", activities);
    // Three tiles make up one page, named "Tile 1" to "Tile 3". Each element gets its own text,
    // picture and button, and the two page buttons below are for further activities.
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = Panel("Tile " + std::to_string(i + 1), tiles);
        Engine::Text& name = Label("Name", tile);
        auto& picture = tile.AddComponent<Engine::RawImage>();
        auto& press = tile.AddComponent<Engine::Button>();
        tile.AddComponent<Portal::AppLibraryUIElement>([&](Portal::AppLibraryUIElement& e) {
            e._appNameField = &name;
            e._backgroundImage = &picture;
            e._button = &press;
        });
    }
    Engine::Button& next = UiButton("Next page", activities, ">");
    Engine::Button& previous = UiButton("Previous page", activities, "<");
    SceneObject& overlay = Panel("Loading overlay", activities);
    auto& list = activities.AddComponent<Portal::AppLibraryList>([&](Portal::AppLibraryList& l) {
        l._uiElementsParent = &tiles.GetTransform();
        l._nextPageButton = &next;
        l._previousPageButton = &previous;
        l._loadingOverlay = overlay.GetComponent<Engine::RectTransform>();
        l._loadingImage = &overlay.AddComponent<Engine::Image>();
    });
    auto& activityScreen =
        activities.AddComponent<Training::ActivityScreen>([&](Training::ActivityScreen& a) {
            a._quitButton = &quit;
            a._allActivitiesCompletedText = &done;
            a._disableInteractionsOverlay = &Panel("Blocker", activities).AddComponent<Engine::Image>();
        });

    SceneObject& scene = SceneObject::Create("Portal");
    auto& controller =
        scene.AddComponent<Training::ActivityScreenController>([&](Training::ActivityScreenController& c) {
            c._activitiesScreen = &activityScreen;
            c._libraryList = &list;
            c._confirmationScreen = &screen;
        });
    auto& ui = scene.AddComponent<Training::PortalCommunicationUIManager>(
        [&](Training::PortalCommunicationUIManager& u) {
            u._activityScreen = &controller;
            u._confirmationScreen = &screen;
        });
    auto& manager = scene.AddComponent<Training::PortalCommunicationSceneManager>(
        [&](Training::PortalCommunicationSceneManager& m) { m._uiManager = &ui; });
    // The controller, the UI manager and the scene manager refer to each other in a ring: the
    // manager to the UI, the UI to the controller, the controller back to the manager. One link
    // can only be set once all three exist, and this is it.
    controller._portalcommunication = &manager;
    g_portalUi = &ui;
    // TrainingEnded takes an active activity screen as the end of the run, so it must not be up
    // from the start.
    activityScreen.Hide();
}

void Configure() {
    // Makes a second call harmless: a configuration already registered under this name is kept,
    // and no second part is created.
    if (Engine::Resources::Load<Training::DocentraAppConfiguration>(
            Training::DocentraAppConfiguration::ResourceName))
        return;
    auto& config = Engine::Resources::Create<Training::DocentraAppConfiguration>(
        Training::DocentraAppConfiguration::ResourceName);
    config._launchScene.sceneName = TrainingLaunchScene;
    config._portalCommunicationScene.sceneName = TrainingPortalScene;
    auto& part = Engine::Resources::Create<Training::DocentraActivityPart>("Training/Pump service");
    part._activityKey = TrainingActivityKey;
    part._defaultScene.sceneName = TrainingPartScene;
    part._assessedPerformanceScene.sceneName = TrainingAssessedScene;
    config._defaultPart = &part;
    config._activityParts = {Engine::Ref<Training::DocentraActivityPart>(part)};
}

// Keeps a status entry on one line: a line break in the text is printed as a backslash and an n,
// so a two-line instruction does not split the output.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// Fixed to two decimals, so 0.8349 prints as 0.83. The buffer holds 31 characters and snprintf
// cuts off whatever is longer.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A null reference counts as not shown, and so does an object that is itself active under an
// inactive parent.
bool Active(const Engine::Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

void RegisterTrainingScenes(TrainingRigBuilder buildRig) {
    // The configuration comes first because BuildPart reads its default part. The scenes are then
    // added in the order launch, part, assessed, portal, which gives the build indices described
    // in the header.
    Configure();
    Engine::SceneManager::AddToBuild(TrainingLaunchScene, [](Engine::Scene) { BuildLaunch(); });
    // Each builder keeps its own copy of `buildRig`, since it runs at scene load, long after this
    // call and its parameter are gone.
    for (const char* scene : {TrainingPartScene, TrainingAssessedScene})
        Engine::SceneManager::AddToBuild(scene, [buildRig](Engine::Scene) { BuildPart(buildRig); });
    Engine::SceneManager::AddToBuild(TrainingPortalScene, [](Engine::Scene) { BuildPortal(); });
}

std::string TrainingSavePath() {
    return (std::filesystem::path(Engine::Application::PersistentDataPath()) / "training" /
            (std::string(TrainingActivityKey) + ".json"))
        .string();
}

bool TrainingAwaitsLearner() {
    const std::string scene = Engine::SceneManager::GetActiveScene().Name();
    // The name alone is not enough: g_flow is set at the very end of BuildPart, so until the first
    // part scene is fully built the answer is no.
    if (scene == TrainingPartScene || scene == TrainingAssessedScene) return g_flow.Get() != nullptr;
    return scene == TrainingLaunchScene && g_launchUi && Active(g_launchUi->_startConfirmationPanel);
}

// The launch scene can only end in 1 and the portal scene only in 0; in a part scene the run
// always goes on. In the portal either sign is enough, a message or the activity list.
std::optional<int> TrainingEnded() {
    const std::string scene = Engine::SceneManager::GetActiveScene().Name();
    if (scene == TrainingLaunchScene && g_launchUi &&
        (Active(g_launchUi->_securityPanel) || Active(g_launchUi->_fatalErrorPanel)))
        return 1;
    if (scene == TrainingPortalScene && g_portalUi) {
        const Portal::ConfirmationScreen* screen = g_portalUi->_confirmationScreen.Get();
        const Training::ActivityScreenController* tiles = g_portalUi->_activityScreen.Get();
        // The comparison is exact, so any text other than this one counts as a final message. If
        // the loading text is changed where it is set, it has to change here too, or the run would
        // end while still loading.
        const bool message = screen && screen->GetSceneObject().ActiveInHierarchy() && screen->_messageText &&
                             screen->_messageText->GetText() != "Loading..";
        const bool list = tiles && tiles->_activitiesScreen &&
                          tiles->_activitiesScreen->GetSceneObject().ActiveInHierarchy();
        if (message || list) return 0;
    }
    return std::nullopt;
}

std::vector<std::string> TrainingStatusLines(const std::string& program) {
    std::vector<std::string> lines;
    auto say = [&](const std::string& line) { lines.push_back(program + ": " + line); };
    const std::string scene = Engine::SceneManager::GetActiveScene().Name();
    say("training scene " + Quoted(scene) + ", mode " +
        Training::MemberName(Training::DocentraConfiguration::_DocentraLaunchMode) + ", strategy " +
        Training::MemberName(Training::DocentraConfiguration::_DocentraLaunchStrategy));
    if (scene == TrainingLaunchScene && g_launchUi) {
        const auto& ui = *g_launchUi.Get();
        if (Active(ui._securityPanel))
            say("launch panel security: " + Quoted(ui._securityPanelTextField->GetText()));
        if (Active(ui._fatalErrorPanel))
            say("launch panel fatal error: " + Quoted(ui._fatalErrorPanelTextField->GetText()));
        if (Active(ui._startConfirmationPanel))
            say("launch panel start confirmation: " + Quoted(ui._startConfirmationPanelTextField->GetText()));
        if (Active(ui._loadingPanel)) say("launch panel loading");
    }
    // Not tied to a scene name, unlike the panels above: the instruction, the score and the wrench
    // line are printed whenever their references still lead to an object. The score is cut to
    // whole steps, so 3.0 of 5.0 prints as "step 3 of 5".
    if (PumpServiceTraining* flow = g_flow.Get()) {
        say("instruction " + Quoted(flow->LastInstruction()));
        say("step " + std::to_string(static_cast<int>(flow->RawScore())) + " of " +
            std::to_string(static_cast<int>(flow->MaxScore())));
    }
    if (g_wrench && g_lever) {
        const Vector3 at = g_wrench->GetTransform().Position();
        // Held means that the holder has snapped this very wrench; another object in the holder
        // does not count.
        const bool held = g_holder && g_holder->IsSnapped() && g_holder->SnappedObject() == g_wrench.Get();
        float angle = g_lever->GetTransform().LocalEulerAngles().x;
        // Euler angles come back as 0 to 360, so a lever tilted to -45 reads 315. Taking 360 off
        // anything above 180 brings it back to the hinge's own -45 to 45.
        if (angle > 180) angle -= 360;
        std::string end;
        // The lever's value is a std::any that may be empty or hold another type. Testing for a
        // string first keeps any_cast from throwing; otherwise the line just ends after the angle.
        if (g_lever->Value().has_value() && g_lever->Value().type() == typeid(std::string))
            end = " " + std::any_cast<std::string>(g_lever->Value());
        say("wrench at (" + Number(at.x) + ", " + Number(at.y) + ", " + Number(at.z) + ")" +
            (held ? ", in its holder" : "") + "; lever at " + Number(angle) + "°" + end);
    }
    if (scene == TrainingPortalScene && g_portalUi) {
        if (const Portal::ConfirmationScreen* screen = g_portalUi->_confirmationScreen.Get();
            screen && screen->GetSceneObject().ActiveInHierarchy()) {
            std::string line =
                "portal " + Quoted(screen->_messageText ? screen->_messageText->GetText() : "");
            for (const auto& button : screen->SpawnedButtons()) {
                // Buttons that are gone or switched off are passed over, so the line lists just
                // the options on offer. The caption search includes inactive children, and a
                // button without a text is left out.
                if (!button || !button->GetSceneObject().ActiveSelf()) continue;
                if (auto* label = button->GetSceneObject().GetComponentInChildren<Engine::Text>(true))
                    line += " [" + label->GetText() + "]";
            }
            say(line);
        }
        if (const Training::ActivityScreenController* tiles = g_portalUi->_activityScreen.Get()) {
            // Goes through the activity data and not the tile objects, so the list does not depend
            // on which page is shown and can be longer than three. An activity without a name
            // prints as an empty pair of quotes.
            for (const auto& activity : tiles->_activityData)
                if (activity) say("tile " + Quoted(activity->_ActivityName.value_or("")));
        }
    }
    return lines;
}

}  // namespace Zyvo::FrontEnd
