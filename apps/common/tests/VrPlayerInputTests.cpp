#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/ControllerMeshHandler.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ZyvoHandController.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/showroom/IngameEditorMgr.hpp"
#include "app/showroom/PlacableObject.hpp"
#include "app/tools/IssueTextSubMenu.hpp"
#include "apps/common/InputScript.hpp"
#include "apps/common/StartupScene.hpp"
#include "apps/common/Status.hpp"
#include "apps/vr/VRScenes.hpp"
#include "core/Exceptions.hpp"
#include "engine/RectTransform.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

InputScript ScriptOf(const std::string& text) {
    std::istringstream in(text);
    return InputScript::Parse(in);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance)
        << actual.ToString() << " not " << expected.ToString();
}

// The VR front end's scenes on its simulated headset and controllers, joined to the room on this device and
// standing in the showroom; a script's frames are counted from then on, each applied before its frame as the
// front end does.
class VrPlayer {
public:
    VrPlayer() {
        world_ = std::make_unique<Engine::Testing::World>();
        controllers_ = Vr::ConnectDevices();
        RoomOptions room;
        room.offline = true;
        RegisterScenes(room, Vr::BuildPlayerScene);
        Engine::SceneManager::LoadScene(0);
        ready_ = world_->StepUntil(
            [] {
                return Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE() &&
                       Shell::VRReferenceAssigner::INSTANCE() &&
                       Engine::SceneManager::GetActiveScene().Name() == "Env_Showroom";
            },
            5000);
    }
    ~VrPlayer() {
        world_.reset();
        Platform::Room::RoomClient::Default().Disconnect();
        Platform::Room::RoomClient::Default().SetOfflineMode(false);
    }

    bool Ready() const { return ready_; }
    Engine::Testing::World& World() { return *world_; }
    const Controllers& Devices() const { return controllers_; }
    Shell::VRReferenceAssigner& Rig() const { return *Shell::VRReferenceAssigner::INSTANCE(); }
    Engine::Transform& Controller(bool left) const {
        return (left ? Rig().GetLeftController() : Rig().GetRightController())->GetTransform();
    }
    Interactions::ZyvoGrabber& Hand(bool left) const {
        return *Interactions::ZyvoGrabber::From(left ? Rig().LeftGrabber() : Rig().RightGrabber());
    }

    int Frame() const { return frame_; }

    // Frames up to and including `last` of the script, from where the last call stopped.
    void RunTo(const InputScript& script, int last) {
        for (; frame_ <= last; ++frame_) {
            script.Apply(frame_, &controllers_);
            world_->Step(1, 1.0 / 60);
        }
    }

private:
    std::unique_ptr<Engine::Testing::World> world_;
    Controllers controllers_;
    bool ready_ = false;
    int frame_ = 0;
};

// A pose step carries the controller there evenly over its frames, the step's own frame first; a later step
// takes over from wherever the device has got to; the head turns and moves the player's camera at once.
TEST(VrPlayerInput, PoseStepsMoveTheControllersAndTheHeadOverTheirFrames) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    const InputScript script = ScriptOf(
        "0 pose right 0.5 1.0 0.7 turn 0 90 0 over 10\n"
        "5 pose right 0.3 1.5 0.3 over 4\n"
        "12 pose head 0.2 1.7 -0.1 turn 0 45 0\n");
    const DevicePose rest = player.Devices().rightRest;
    Engine::Transform& right = player.Controller(false);
    ExpectNear(right.LocalPosition(), rest.position);

    player.RunTo(script, 0);
    ExpectNear(right.LocalPosition(), Vector3::Lerp(rest.position, {0.5f, 1.0f, 0.7f}, 0.1f));
    player.RunTo(script, 4);
    const Vector3 halfway = Vector3::Lerp(rest.position, {0.5f, 1.0f, 0.7f}, 0.5f);
    ExpectNear(right.LocalPosition(), halfway);
    EXPECT_NEAR(Quaternion::Angle(right.LocalRotation(),
                                  Quaternion::Slerp(rest.rotation, Quaternion::Euler(0, 90, 0), 0.5f)),
                0, 0.5f);
    // The second move starts from halfway and keeps the turn the first had reached.
    player.RunTo(script, 5);
    ExpectNear(right.LocalPosition(), Vector3::Lerp(halfway, {0.3f, 1.5f, 0.3f}, 0.25f));
    const Quaternion turned = right.LocalRotation();
    player.RunTo(script, 11);
    ExpectNear(right.LocalPosition(), {0.3f, 1.5f, 0.3f});
    EXPECT_NEAR(Quaternion::Angle(right.LocalRotation(), turned), 0, 0.01f) << "no turn in the second step";

    Engine::Transform* head = player.Rig().HeadTransform();
    ASSERT_NE(head, nullptr);
    player.RunTo(script, 12);
    ExpectNear(head->LocalPosition(), {0.2f, 1.7f, -0.1f});
    EXPECT_NEAR(Quaternion::Angle(head->LocalRotation(), Quaternion::Euler(0, 45, 0)), 0, 0.01f);
    EXPECT_EQ(script.PoseAt(InputStep::Tracked::Left, 12, player.Devices().leftRest).position,
              player.Devices().leftRest.position)
        << "a device without pose steps stays at rest";
}

// A hand moved onto a part takes it with the grip through its reach sphere, as the training's hand (the grab
// events name it), carries it up and lets it go on release; before the hand gets there the grip takes
// nothing.
TEST(VrPlayerInput, AHandMovedOntoAPartTakesItWithTheGripAndCarriesIt) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    Engine::Transform& playArea = *player.Rig().PlayArea();
    const Vector3 at = playArea.TransformPoint({0.3f, 1.0f, 0.8f});
    Interactions::ZyvoGrabbable* part = nullptr;
    player.World().Build([&] {
        SceneObject& object = player.World().Create("Part");
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        object.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
        part = &object.AddComponent<Interactions::ZyvoGrabbable>();
    });
    std::vector<std::string> grabs;
    part->OnObjectGrab.Add([&](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
        Interactions::ZyvoGrabber* grabber = Interactions::ZyvoGrabber::From(hand);
        grabs.push_back(grabber ? grabber->GetSceneObject().Name() : "not a training hand");
    });
    const InputScript script = ScriptOf(
        "0 grip right down\n"
        "1 grip right up\n"
        "2 pose right 0.3 1.0 0.8 over 20\n"
        "30 grip right down\n"
        "31 pose right 0.3 1.4 0.8 over 10\n"
        "60 grip right up\n");
    player.RunTo(script, 1);
    EXPECT_FALSE(part->IsHeld()) << "out of reach at rest";
    player.RunTo(script, 30);
    ASSERT_TRUE(part->IsHeld());
    EXPECT_EQ(player.Hand(false).HeldGrabbable(), part);
    EXPECT_EQ(grabs, std::vector<std::string>{"RightController"});
    EXPECT_FALSE(player.Hand(true).HoldingItem());
    player.RunTo(script, 59);
    EXPECT_GT(part->GetTransform().Position().y, at.y + 0.3f) << "carried up with the hand";
    player.RunTo(script, 60);
    EXPECT_FALSE(part->IsHeld());
}

// The avatar's hands follow the controllers with a palm in the player's colour; the trigger points the
// finger (shown, its tip touching) and the grip closes the fist with its strength, each on its own hand. The
// rig's controllers carry their hidden models and the hand pose of their input.
TEST(VrPlayerInput, TheAvatarsHandsShowThePlayersColourAndPointAndCloseWithTheControllers) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    auto* avatar =
        dynamic_cast<Shell::CollabVRPlayer*>(Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
    ASSERT_NE(avatar, nullptr);
    Shell::CollabHandsController& left = *avatar->LeftHandsController();
    Shell::CollabHandsController& right = *avatar->RightHandsController();
    ASSERT_NE(right.Animator(), nullptr);
    ASSERT_NE(right.PointerCollider(), nullptr);
    auto* palm = right.GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(palm, nullptr);
    EXPECT_EQ(palm->GetMaterial()->GetColor("_BaseColor"), avatar->GetPlayerColor());
    EXPECT_FALSE(right.PointerCollider()->ActiveSelf());

    const InputScript script = ScriptOf(
        "0 pose right 0.1 1.3 0.4\n"
        "2 trigger right down\n"
        "4 grip left down\n"
        "8 trigger right up\n"
        "8 grip left up\n");
    player.RunTo(script, 6);
    ExpectNear(right.GetTransform().Position(), player.Controller(false).Position());
    EXPECT_TRUE(right.Animator()->GetBool("Pointer"));
    EXPECT_TRUE(right.PointerCollider()->ActiveSelf());
    EXPECT_TRUE(left.Animator()->GetBool("Fist"));
    EXPECT_FLOAT_EQ(left.Animator()->GetFloat("FistGrab"), 1);
    EXPECT_FALSE(left.Animator()->GetBool("Pointer"));
    EXPECT_FALSE(right.Animator()->GetBool("Fist"));
    player.RunTo(script, 9);
    EXPECT_FALSE(right.PointerCollider()->ActiveSelf());
    EXPECT_FALSE(left.Animator()->GetBool("Fist"));

    for (bool hand : {true, false}) {
        Engine::Transform& controller = player.Controller(hand);
        auto* meshes = controller.GetComponent<Shell::ControllerMeshHandler>();
        ASSERT_NE(meshes, nullptr);
        EXPECT_FALSE(meshes->IsVisible()) << "the controller model starts hidden";
        EXPECT_EQ(meshes->Handside(),
                  hand ? Platform::Vr::ControllerHand::Left : Platform::Vr::ControllerHand::Right);
        EXPECT_NE(controller.GetComponent<Shell::ZyvoHandController>(), nullptr);
    }
}

// The laser on a control of the wrist menu, from the next frame on: the right hand 15 cm before its middle
// pointing straight at it (the left hand rests unturned), a trigger press and its release there.
void PressWithLaser(VrPlayer& player, const Engine::Component& control) {
    const Engine::Transform& area = *player.Rig().PlayArea();
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(control.GetTransform());
    const Engine::Rect r = rect.GetRect();
    const Vector3 middle = rect.TransformPoint({(r.XMin() + r.XMax()) / 2, (r.YMin() + r.YMax()) / 2, 0});
    const Vector3 at = area.InverseTransformPoint(middle) - Vector3(0, 0, 0.15f);
    const int f = player.Frame();
    char steps[160];
    std::snprintf(steps, sizeof steps,
                  "%d pose right %.4f %.4f %.4f turn 0 0 0\n%d trigger right down\n%d trigger right up\n", f,
                  at.x, at.y, at.z, f + 2, f + 4);
    player.RunTo(ScriptOf(steps), f + 6);
}

// The wrist menu once the loading screen in front of it is gone.
Shell::WristMenu& WristMenu(VrPlayer& player) {
    EXPECT_TRUE(player.World().StepUntil([] { return !LoadingScreenShown(); }, 5000));
    return *Shell::BaseUIController::INSTANCE()->GetWristMenu<Shell::WristMenu>();
}

// In the create-note panel the laser switches the note text's keyboard on, which shows the wrist keyboard;
// its keys type the note, the first letter and the one after a full stop and a space capital, backspace takes
// the last letter back, and the field shows the text; the toggle switched off hides the keyboard again.
TEST(VrPlayerInput, TheLaserWritesANotesTextOnTheWristKeyboard) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    Shell::WristMenu& wrist = WristMenu(player);
    ASSERT_TRUE(wrist.GetSceneObject().ActiveInHierarchy());
    // As the object menu's create-note button does for a model part.
    wrist.OpenCreateNoteMenu();
    auto* note = wrist.GetComponentInChildren<Tools::IssueTextSubMenu>();
    ASSERT_NE(note, nullptr);
    Shell::VRKeyboard& keyboard = *wrist.Keyboard();
    Engine::SceneObject& panel = keyboard.GetTransform().Parent()->GetSceneObject();
    EXPECT_FALSE(panel.ActiveInHierarchy());

    PressWithLaser(player, *note->_keyboardToggle);
    ASSERT_TRUE(note->_keyboardToggle->IsOn());
    ASSERT_TRUE(panel.ActiveInHierarchy());
    auto key = [&](const std::string& name) -> Engine::Component& {
        for (Engine::Button* button : panel.GetComponentsInChildren<Engine::Button>()) {
            if (button->GetSceneObject().Name() == name) return *button;
        }
        ADD_FAILURE() << "no key " << name;
        return keyboard;
    };
    for (const char* name : {"Key h", "Key i", "Key .", "Space", "Key o", "Key k", "Key k", "Backspace"})
        PressWithLaser(player, key(name));
    EXPECT_EQ(note->Text(), "Hi. Ok");
    EXPECT_EQ(note->_noteInputField->GetText(), "Hi. Ok");
    EXPECT_EQ(*keyboard.StringBuilder(), "Hi. Ok") << "the keyboard writes into the note itself";

    PressWithLaser(player, *note->_keyboardToggle);
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_TRUE(wrist.CreateNoteMenuShown());
}

// The placement controls along the wrist menu's top: the pedestal and video-panel buttons place their stands
// three metres before the head, on the floor, each selected for editing; the edit-mode toggle, shown to the
// room's master, switches the editor's edit mode, which shows every stand's select handle.
TEST(VrPlayerInput, TheLaserPlacesStandsAndSwitchesEditModeFromTheWristMenu) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    Shell::WristMenu& wrist = WristMenu(player);
    auto* editor = Collaboration::IngameEditorMgr::S_Instance();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(wrist._menuToggle->GetSceneObject().ActiveInHierarchy()) << "the master's control";
    const Engine::Transform& head = *player.Rig().HeadTransform();
    const Vector3 ahead = head.Position() + head.Forward() * 3;

    PressWithLaser(player, *wrist._pedestalBtn);
    ASSERT_EQ(editor->PlacableObjects().size(), 1u);
    Collaboration::PlacableObject& pedestal = *editor->PlacableObjects()[0];
    EXPECT_EQ(pedestal.GetSceneObject().Name(), "PedestalPlaceableBlueprint(Clone)");
    ExpectNear(pedestal.GetTransform().Position(), {ahead.x, 0, ahead.z}, 0.05f);
    PressWithLaser(player, *wrist._videoPanelBtn);
    ASSERT_EQ(editor->PlacableObjects().size(), 2u);
    EXPECT_EQ(editor->PlacableObjects()[1]->GetSceneObject().Name(), "ScreenPlaceableBlueprint(Clone)");

    PressWithLaser(player, *wrist._menuToggle);
    EXPECT_TRUE(wrist._menuToggle->IsOn());
    EXPECT_TRUE(editor->InEditMode());
    for (Collaboration::PlacableObject* stand : editor->PlacableObjects())
        EXPECT_TRUE(stand->_selectNode->ActiveSelf()) << stand->GetSceneObject().Name();
    PressWithLaser(player, *wrist._menuToggle);
    EXPECT_FALSE(editor->InEditMode());
    EXPECT_FALSE(pedestal._selectNode->ActiveSelf());
}

// Held on the left thumbstick's click, the aim's arc lands on the showroom's floor ahead; letting go puts the
// player's head over the spot it showed. The stick's push reaches the input bridge.
TEST(VrPlayerInput, TheLeftThumbstickAimsAndTeleportsOnRelease) {
    VrPlayer player;
    ASSERT_TRUE(player.Ready());
    Interactions::ZyvoPlayerTeleport* aim =
        player.Controller(true).GetComponentInChildren<Interactions::ZyvoPlayerTeleport>();
    ASSERT_NE(aim, nullptr);
    const InputScript script = ScriptOf(
        "0 thumbstick left down\n"
        "0 thumbstick right 0 0.5\n"
        "5 thumbstick left up\n");
    player.RunTo(script, 4);
    ASSERT_TRUE(aim->IsAiming());
    ASSERT_TRUE(aim->TeleportDestinationIsValid());
    EXPECT_EQ(Platform::Vr::ControllerInput::Instance()->rightThumbstickAxis, Engine::Vector2(0, 0.5f));
    const Vector3 spot = aim->CurrentTeleportPoint();
    Engine::Transform& head = *player.Rig().HeadTransform();
    ASSERT_GT(Vector3::Distance({head.Position().x, 0, head.Position().z}, {spot.x, 0, spot.z}), 1.0f)
        << "the spot is some way ahead";

    player.RunTo(script, 5);
    EXPECT_FALSE(aim->IsAiming());
    EXPECT_NEAR(head.Position().x, spot.x, 1e-3f);
    EXPECT_NEAR(head.Position().z, spot.z, 1e-3f);
    EXPECT_NEAR(player.Rig().PlayArea()->Position().y, spot.y, 1e-3f);
}

// Pose and thumbstick lines that cannot be read are refused naming the line and what was wrong.
TEST(VrPlayerInput, PoseAndThumbstickLinesThatCannotBeReadAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 pose hand 0 1 0", "a pose moves the head, the left or the right controller"},
        {"1 pose left 0 1", "a pose gives x, y and z in metres"},
        {"1 pose left 0 1 0 turn 90", "a turn gives three angles in degrees"},
        {"1 pose left 0 1 0 over 0", "a move takes a whole number of at least 1 frame"},
        {"1 pose left 0 1 0 over 5 fast", "after a pose come only turn <rx> <ry> <rz> and over <frames>"},
        {"1 pose left nan 1 0", "a pose is a finite place"},
        {"1 pose left 0 1 0 turn Infinity 0 0", "a turn is finite"},
        {"1 thumbstick middle down", "a thumbstick is on the left or right controller"},
        {"1 thumbstick left 1.5 0", "a thumbstick is pushed from -1 to 1 on each axis"},
        {"1 thumbstick left 0", "a thumbstick goes down or up, or is pushed to <x> <y>"},
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        try {
            ScriptOf(std::string("# a comment\n") + line + "\n");
            ADD_FAILURE() << "read";
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()), "input script line 2 (\"" + std::string(line) + "\"): " + why);
        }
    }
}

}  // namespace
}  // namespace Zyvo::FrontEnd
