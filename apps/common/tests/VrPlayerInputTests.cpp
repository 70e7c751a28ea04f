#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/ControllerMeshHandler.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ZyvoHandController.hpp"
#include "apps/common/InputScript.hpp"
#include "apps/common/StartupScene.hpp"
#include "apps/vr/VRScenes.hpp"
#include "core/Exceptions.hpp"
#include "engine/SceneManager.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/World.hpp"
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
