/*
 * Exercises the ways a showroom moves a player: marker teleports with the pointer, a button that
 * spreads arrivals round a circle, and a lobby marker that redirects teleports ending close to it.
 * The fixture supplies a rig with an offset head and a teleporter, and results are judged by where
 * the head ends up over the floor. Player doubles record the views they are sent to instead of
 * moving. Static state, such as the permission to teleport, is shared by everything in the process
 * and has to be put back.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/showroom/PointsOfInterest.hpp"
#include "core/NotCopied.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

namespace {

// A player that notes the views it is sent to.
class ViewPlayer : public Shell::CollabConnectedEntityBase {
    ZYVO_COMPONENT(ViewPlayer, Shell::CollabConnectedEntityBase)
public:
    ViewPlayer() = default;
    void TeleportToPlayer(Shell::CollabConnectedEntityBase&, Engine::Vector3) override {}
    void TeleportToView(const Shell::View& view) override { views.push_back(view); }
    NotCopied<std::vector<Shell::View>> views;
};

class Teleporting : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        world.Build([&] {
            auto& rigObject = world.Create("Rig");
            rig = &rigObject.GetTransform();
            head = &world.Create("Head", rig).GetTransform();
            // The sideways 0.3 makes the head's floor position differ from the rig's origin. A
            // teleport that placed the rig instead of the head on the target would miss by that
            // much.
            head->SetLocalPosition({0.3f, 1.7f, 0});
            teleporter =
                &rigObject.AddComponent<Interactions::ZyvoTeleporter>([&](Interactions::ZyvoTeleporter& t) {
                    t._player = rig;
                    t._headTransform = head;
                });
            rigObject.AddComponent<Shell::VRReferenceAssigner>([&](Shell::VRReferenceAssigner& r) {
                r._teleporter = teleporter;
                r._headTransform = &head->GetSceneObject();
            });
        });
    }

    // The point under the head at the height of the rig's floor, which is what a teleport target
    // is compared with.
    Engine::Vector3 HeadOnFloor() const {
        return {head->Position().x, rig->Position().y, head->Position().z};
    }

    Engine::Transform* rig = nullptr;
    Engine::Transform* head = nullptr;
    Interactions::ZyvoTeleporter* teleporter = nullptr;
};

}  // namespace

TEST_F(Teleporting, ReleasingThePointerOnAMarkerSnapsOntoItAndTheMarkerShowsAgainAfterTheTeleport) {
    POIObject* marker = nullptr;
    Engine::MeshRenderer* mesh = nullptr;
    Engine::SceneObject* arrow = nullptr;
    Platform::Vr::Toolkit::ControllerEvents* buttons = nullptr;
    world.Build([&] {
        auto& poi = world.Create("POI");
        poi.SetTag("POI");
        mesh = &world.Create("Mesh", &poi.GetTransform()).AddComponent<Engine::MeshRenderer>();
        mesh->SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Lit"));
        arrow = &world.Create("Arrow", &poi.GetTransform());
        arrow->AddComponent<Engine::MeshRenderer>();
        poi.AddComponent<Engine::BoxCollider>();
        marker = &poi.AddComponent<POIObject>();
        // The controller is not a child of the rig, so its ray stays put when the rig teleports.
        // The test therefore moves the marker in and out of the ray.
        auto& controller = world.Create("Controller");
        buttons = &controller.AddComponent<Platform::Vr::Toolkit::ControllerEvents>();
        buttons->SetEnabled(false);  // the test holds the touchpad
        controller.AddComponent<Platform::Vr::Toolkit::Pointer>();
        controller.AddComponent<CustomPointerEvents>();
    });
    marker->Initialize("Pump", true, {1, 0, 0, 1}, 2, 0.5f, true, 90, {0, 0, 5});
    // The width of 2 applies to x and z and the height of 0.5 to y, for the collider as well as
    // the visible mesh.
    EXPECT_EQ(marker->GetComponent<Engine::BoxCollider>()->Size(), (Engine::Vector3{2, 0.5f, 2}));
    EXPECT_EQ(mesh->GetTransform().LocalScale(), (Engine::Vector3{2, 0.5f, 2}));
    // The arrow uses the very material instance of the mesh, so one colour change covers both.
    EXPECT_EQ(arrow->GetComponent<Engine::Renderer>()->SharedMaterial(), mesh->GetMaterial());
    EXPECT_NEAR(marker->GetTransform().EulerAngles().y, 90, 1e-3);
    ASSERT_NE(marker->GetTransform().Find("TxtName"), nullptr);
    world.Step();

    ViewPlayer* local = nullptr;
    world.Build([&] {
        local = &world.Create("Local player").AddComponent<ViewPlayer>([&](ViewPlayer& v) {
            v._pivotTransform = head;
        });
    });
    Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(local);

    // Teleporting not allowed: the marker hides until the next completed teleport.
    Interactions::ZyvoTeleporter::_CANTELEPORT = false;
    buttons->touchpadPressed = true;
    world.Step(2);
    // Pointing highlights the marker even while teleporting is forbidden; the expected yellow is
    // 1, 235/255, 4/255.
    EXPECT_EQ(mesh->GetMaterial()->GetColor("_Color"), (Engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    buttons->touchpadPressed = false;
    world.StepSeconds(1.5, 0.05);
    EXPECT_FALSE(mesh->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(marker->GetComponent<Engine::BoxCollider>()->Enabled());
    // This flag is static, so leaving it false would block the teleports below and in later tests.
    Interactions::ZyvoTeleporter::_CANTELEPORT = true;
    // Any completed teleport brings the marker back, even one that goes elsewhere.
    teleporter->Teleport({0, 0, -3});
    world.StepSeconds(1.5, 0.05);
    EXPECT_TRUE(mesh->GetSceneObject().ActiveSelf());

    // Still the last entered collider: pointing at it again arms nothing until the pointer has left it.
    buttons->touchpadPressed = true;
    world.Step(2);
    buttons->touchpadPressed = false;
    world.StepSeconds(1.5, 0.05);
    EXPECT_NEAR(HeadOnFloor().z, -3, 1e-4);
    buttons->touchpadPressed = true;
    // Moving the marker to x = 50 takes it out of the ray, and moving it back makes a fresh entry.
    // The steps after each move let the pointer notice.
    marker->GetTransform().SetPosition({50, 0, 5});
    world.Step(2);
    marker->GetTransform().SetPosition({0, 0, 5});
    world.Step(2);
    buttons->touchpadPressed = false;
    world.StepSeconds(1.5, 0.05);
    EXPECT_TRUE(mesh->GetSceneObject().ActiveSelf()) << "shown after the teleport";
    // 90 - 180 = -90 degrees, which reads back as 270.
    EXPECT_NEAR(rig->EulerAngles().y, 270, 1e-3) << "orientation 90 - 180";
    Engine::Vector3 feet = HeadOnFloor();
    EXPECT_NEAR(feet.x, 0, 1e-4);
    EXPECT_NEAR(feet.z, 5, 1e-4);

    // Pointing away before the release cancels the teleport.
    rig->SetPosition({0, 0, -3});
    buttons->touchpadPressed = true;
    world.Step(2);
    marker->GetTransform().SetPosition({50, 0, 5});
    world.Step(2);
    EXPECT_EQ(mesh->GetMaterial()->GetColor("_Color"), (Engine::Color{1, 0, 0, 1}));
    buttons->touchpadPressed = false;
    world.StepSeconds(1.5, 0.05);
    EXPECT_TRUE(mesh->GetSceneObject().ActiveSelf());
    EXPECT_EQ(rig->Position(), (Engine::Vector3{0, 0, -3}));
}

TEST_F(Teleporting, AButtonsArrivalsGoRoundTheCircleAndLaterMembersGetTheLatestOffset) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    std::deque<TeleportButton*> buttons;
    Engine::Transform* centre = nullptr;
    auto addButton = [&](RoomClient& client) {
        world.Build([&] {
            // The first call creates the centre and later ones reuse it, so all members' buttons
            // send players round the same point.
            if (!centre) {
                centre = &world.Create("Centre").GetTransform();
                centre->SetPosition({10, 0, 0});
            }
            auto& object = world.Create("Teleport button");
            auto& relay = object.AddComponent<Relay>();
            auto& pointer = object.AddComponent<PlayerPointerTrigger>();
            object.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // One id for the button on different clients makes the copies a single networked
                // object, through which the offset travels.
                v.SetViewId(70);
            });
            buttons.push_back(&object.AddComponent<TeleportButton>([&](TeleportButton& t) {
                t._buttonTriggerEventPasser = &relay;
                t._buttonPointerClickTrigger = &pointer;
                t._destinationCenterTransform = centre;
            }));
        });
    };
    addButton(a);
    addButton(b);
    // Both players are built on A's client, and only the owner number in the view id differs, for
    // example 1005 against 2005. On this client the second one therefore counts as remote. The
    // hand hangs below the player, so the button has to find the player from the collider.
    auto addPlayer = [&](int owner) {
        ViewPlayer* player = nullptr;
        Engine::SphereCollider* hand = nullptr;
        world.Build([&] {
            auto& object = world.Create("Player " + std::to_string(owner));
            object.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(a);
                v.SetViewId(owner * 1000 + 5);
            });
            player = &object.AddComponent<ViewPlayer>();
            hand = &world.Create("Hand", &object.GetTransform()).AddComponent<Engine::SphereCollider>();
        });
        return std::pair{player, hand};
    };
    auto [mine, myHand] = addPlayer(a.LocalActorNumber());
    auto [theirs, theirHand] = addPlayer(b.LocalActorNumber());
    Relay& relay = *buttons[0]->GetComponent<Relay>();

    relay.OnTriggerEnterEvent.Raise(*theirHand, relay);
    EXPECT_EQ(buttons[0]->_degreeOffset, 0) << "a remote player's body moves nobody";
    std::vector<Engine::Vector3> places;
    // Thirteen arrivals at 30 degrees each make one full circle of twelve places plus one more,
    // which must land on the first place again.
    for (int i = 0; i < 13; ++i) {
        relay.OnTriggerEnterEvent.Raise(*myHand, relay);
        places.push_back(mine->views.back().Position);
    }
    EXPECT_TRUE(theirs->views.empty());
    // Compares each pair among the first twelve. Neighbours on a circle of radius 2 are 4 *
    // sin(15°), about 1.04, apart, so the 0.1 bound only catches places that coincide.
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            EXPECT_GT(Engine::Vector3::Distance(places[i], places[j]), 0.1f) << i << " " << j;
    EXPECT_LT(Engine::Vector3::Distance(places[0], places[12]), 1e-4f);
    // The recorded views lie 1.5 above the centre's floor. Taking that height off leaves the
    // circle's radius of 2.
    EXPECT_NEAR(Engine::Vector3::Distance(places[0] - Engine::Vector3{0, 1.5f, 0}, centre->Position()), 2,
                1e-4);
    // The last view must look at the centre. Adding the 1.5 back makes the direction level, and a
    // dot product of 1 means both directions agree.
    const Engine::Vector3 facing = mine->views.back().Rotation * Engine::Vector3::Forward();
    EXPECT_NEAR(Engine::Vector3::Dot(
                    facing, (centre->Position() - places[12] + Engine::Vector3{0, 1.5f, 0}).Normalized()),
                1, 1e-4);

    // The offset is not wrapped at 360: thirteen steps give 390 on the other member's copy.
    ASSERT_TRUE(PumpUntil([&] { return buttons[1]->_degreeOffset == 13 * 30.0f; }));
    RoomClient& late = Connect("Late");
    addButton(late);  // the scene's button exists before the room is joined
    ASSERT_TRUE(late.JoinOrCreateRoom("R"));
    // The third button belongs to the late member, who did not hear the presses and can only get
    // 390 from the room after joining.
    ASSERT_TRUE(PumpUntil([&] { return buttons[2]->_degreeOffset == 13 * 30.0f; }));
}

TEST_F(Teleporting, ALobbyMarkerCatchesTeleportsEndingWithinItsRadius) {
    LobbyTeleportMarker* marker = nullptr;
    Engine::Transform* top = nullptr;
    world.Build([&] {
        auto& object = world.Create("Ladder");
        object.GetTransform().SetPosition({4, 0, 0});
        top = &world.Create("Top").GetTransform();
        top->SetPosition({4, 3, 1});
        // The connected point lies away from the marker, at (4, 3, 1), so a redirected arrival
        // cannot be mistaken for an ordinary one at the marker.
        marker = &object.AddComponent<LobbyTeleportMarker>(
            [&](LobbyTeleportMarker& m) { m._connectedPoint = top; });
    });
    world.Step();
    int climbs = 0;
    marker->OnPlayerUsedLadder.Add([&] { ++climbs; });
    struct Case {
        float distance;
        bool active;
        bool caught;
    };
    // The first two cases bracket the radius: 0.31 is inside and 0.32 outside. The third is well
    // inside, but the marker is inactive and must not catch it.
    for (Case c : {Case{0.31f, true, true}, Case{0.32f, true, false}, Case{0.1f, false, false}}) {
        // Each case starts from the same far spot, so the position left by a caught teleport
        // cannot pass for a new catch.
        rig->SetPosition({0, 0, -5});
        marker->_active = c.active;
        teleporter->Teleport({4 + c.distance, 0, 0});
        world.StepSeconds(1.5, 0.05);
        // Being at the connected point is compared with the expected flag, so one check covers
        // both the caught and the missed cases.
        EXPECT_EQ(Engine::Vector3::Distance(HeadOnFloor(), {4, 3, 1}) < 1e-4f, c.caught) << c.distance;
    }
    // Only the first case is caught, so the event fires once; missed and inactive cases must stay
    // silent.
    EXPECT_EQ(climbs, 1);
}
