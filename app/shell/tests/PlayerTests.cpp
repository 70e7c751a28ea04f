/*
 * Runs the front ends' players with room clients that share one test world, so that a player and
 * its copy on another client can be compared directly. The fixture registers the blueprints, the
 * room manager and the interaction singleton; a test then joins one or two clients, or one offline
 * client, spawns a player and waits for its copy. Rigs have to exist before the players that
 * follow them are spawned. Local player and portal session are static state, which is reset after
 * each test. The tests cover ownership, the wrist menu, teleports, spectating, colours and
 * nameplates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "core/NotCopied.hpp"
#include "engine/Assets.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Platform::Room::RoomClient;

// Records the calls that reach a player's copy on another client.
class CallRecorder : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(CallRecorder, Platform::Room::NetworkBehaviour)
public:
    CallRecorder() = default;
    // The values stay in order of arrival, so a test can compare the whole sequence of hide and
    // show calls.
    NotCopied<std::vector<bool>> visibility;
    // The handler exists only once Start has run, so the world must be stepped after adding this
    // component and before the first call is expected.
    void Start() override {
        View()->AddCallHandler("ToggleModelVisibility", *this,
                               [this](bool visible) { visibility.push_back(visible); });
    }
};

// Dropping y leaves the horizontal heading, so pitch does not disturb a comparison: Euler(30, 180,
// 0) gives (0, 0, -1). The input must not point straight up or down, as nothing would be left to
// normalise.
Vector3 FlatForward(const Engine::Transform& t) {
    Vector3 f = t.Forward();
    f.y = 0;
    return f.Normalized();
}

// The axes are checked separately, so a failure names the one that is off. The tolerance absorbs
// rounding from chained rotations.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two clients in one room, the front ends' player blueprints, the room manager and the room's interaction
// singleton.
class Players : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, before the world is used.
        RoomFixture::SetUp();
        // The colour type must be known before a call carries a colour, as the teleport particle
        // call does.
        RegisterColorType();
        world.Build([&] {
            room = &world.Create("Room").AddComponent<NameplateRoomManager>();
            interactions = &world.Create("Interactions").AddComponent<FakeCollabInteractionManager>();
            for (SceneObject* blueprint :
                 {&VRPlayerBlueprint(), &StandalonePlayerBlueprint(), &HololensPlayerBlueprint()}) {
                // Spawn passes these same names to Instantiate, so a blueprint's object name is
                // also its key.
                Engine::Resources::Register(blueprint->Name(), *blueprint);
            }
        });
        world.Step();
    }
    void TearDown() override {
        // These statics outlive the test. A leftover local player would point at a destroyed
        // object, and leftover portal data would change who gets the wrist menu in the next test.
        CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr);
        Portal::SessionManager::SetIsPlayingViaPortal(false);
        Portal::SessionManager::SetActivityData(nullptr);
    }

    // The blueprint must carry the requested Player component, since the result is dereferenced.
    // The step gives the new player a frame before the test looks at it.
    template <class Player>
    Player& Spawn(RoomClient& client, std::string_view blueprint, Vector3 position = {}) {
        SceneObject* object = client.Instantiate(blueprint, position, Quaternion::Identity());
        EXPECT_NE(object, nullptr);
        world.Step();
        return *object->GetComponent<Player>();
    }
    // The copy of a player on another client.
    template <class Player>
    Player& CopyOn(RoomClient& client, const Player& player) {
        // A player and its copies share the view id, which is how the copy is found. It arrives
        // through the room some time later, hence the pumping.
        const int id = player.View()->ViewId();
        EXPECT_TRUE(PumpUntil([&] { return client.FindView(id) != nullptr; }));
        return *client.FindView(id)->GetSceneObject().template GetComponent<Player>();
    }
    // Takes a client into a local room in the required order: offline mode, wait until ready,
    // join, wait until inside.
    RoomClient& Offline() {
        auto client = std::make_unique<RoomClient>();
        // The reference stays valid after the move below, because moving the unique_ptr changes
        // the owner and not the client's address.
        RoomClient& c = *client;
        clients.push_back(std::move(client));
        c.SetOfflineMode(true);
        EXPECT_TRUE(PumpUntil([&c] { return c.IsConnectedAndReady(); }));
        EXPECT_TRUE(c.JoinOrCreateRoom("Local Room"));
        EXPECT_TRUE(PumpUntil([&c] { return c.InRoom(); }));
        return c;
    }

    // The camera rig of a user without a headset, with a mover that becomes the active one.
    StillMover* CreateCameraRig() {
        StillMover* mover = nullptr;
        world.Build([&] {
            auto& rigRoot = world.Create("Rig");
            auto& pivot = world.Create("Pivot", &rigRoot.GetTransform());
            auto& camera = world.Create("Camera", &pivot.GetTransform()).AddComponent<Engine::Camera>();
            mover = &world.Create("Mover").AddComponent<StillMover>([&](StillMover& m) {
                m._cameraRigRoot = &rigRoot;
                m._cameraPivot = &pivot.GetTransform();
                m._camera = &camera;
            });
        });
        return mover;
    }

    NameplateRoomManager* room = nullptr;
    FakeCollabInteractionManager* interactions = nullptr;
};

TEST_F(Players, OnlyTheOwnSpawnBecomesTheLocalPlayerAndNeverDuringAReplay) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    auto& own = Spawn<CollabVRPlayer>(a, "VRPlayer");
    auto& copy = CopyOn(b, own);
    // The copy needs a frame of its own, too, before its start-up work can be checked.
    world.Step();
    EXPECT_EQ(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE(), &own);
    // Every copy survives scene loads and registers with the room at its start.
    EXPECT_EQ(own.GetSceneObject().GetScene(), copy.GetSceneObject().GetScene());
    // Both objects have left the active scene for one common scene, which is what keeps them alive
    // when the active one is replaced.
    EXPECT_NE(own.GetSceneObject().GetScene(), Engine::SceneManager::GetActiveScene());
    ASSERT_EQ(room->created.size(), 2u);
    // Two different entries, each being own or copy, prove that both registered once without
    // fixing the order.
    EXPECT_NE(room->created[0], room->created[1]);
    for (CollabConnectedEntityBase* player : room->created) EXPECT_TRUE(player == &own || player == &copy);
    // The own head is hidden on the "Head" layer; the other client sees it, but never the wrist menu.
    EXPECT_FALSE(own.HeadObject()->ActiveSelf());
    EXPECT_EQ(own.HeadObject()->Layer(), Engine::LayerMask::NameToLayer("Head"));
    EXPECT_TRUE(copy.HeadObject()->ActiveSelf());
    EXPECT_FALSE(copy.WristMenu()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(own.WristMenu()->GetSceneObject().ActiveSelf());

    // The fake registers itself on construction and reports a replay by default, so it affects the
    // spawns from here to the end of the test.
    FakeReplayManager replay;
    auto& replayed = Spawn<CollabStandalonePlayer>(b, "StandalonePlayer");
    // This is Bob's own spawn, yet the static still holds Ann's player because of the replay.
    EXPECT_EQ(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE(), &own);
    // The standalone player registers at creation already (the copy on the other client may have too).
    EXPECT_NE(std::find(room->created.begin(), room->created.end(), &replayed), room->created.end());

    // The id is read first, as the player is gone after the removal and the step.
    const int ownView = own.View()->ViewId();
    CollabConnectedEntityBase::RemoveLocalPlayerInstance();
    EXPECT_EQ(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE(), nullptr);
    world.Step();
    EXPECT_EQ(a.FindView(ownView), nullptr);
    // A second removal, now without a local player, has to pass quietly.
    CollabConnectedEntityBase::RemoveLocalPlayerInstance();
}

TEST_F(Players, TheWristMenuGoesToTheInstructorOnly) {
    using Portal::Xapi::Agent;
    // A null mail means that the field is not set in the statement; the row then depends on the
    // names alone.
    struct Case {
        const char* what;
        bool portal;
        bool statement;
        const char* actor;
        const char* actorMail;
        const char* instructorMail;
        bool expected;
    };
    // Each refusing row breaks one condition: no portal, a different name, no statement, or equal
    // names with different mail addresses. The offline client itself is no obstacle, as the second
    // row shows.
    const Case cases[] = {
        {"offline, no portal", false, true, "Ann", nullptr, nullptr, false},
        {"instructor, even offline", true, true, "Ann", nullptr, nullptr, true},
        {"another user", true, true, "Bob", nullptr, nullptr, false},
        {"no launch statement", true, false, "Ann", nullptr, nullptr, false},
        {"same name, another person", true, true, "Ann", "mailto:ann2@example.org", "mailto:ann@example.org",
         false},
        {"same person", true, true, "Ann", "mailto:ann@example.org", "mailto:ann@example.org", true},
    };
    FakeSessionInfo info;
    // The session names Ann in all rows, so the result varies only with the portal flag and the
    // statement.
    info.instructor = "Ann";
    RoomClient& offline = Offline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Portal::SessionManager::SetIsPlayingViaPortal(c.portal);
        auto data = std::make_shared<Portal::FullActivityData>();
        if (c.statement) {
            Portal::Xapi::Statement statement;
            statement.actor.name = c.actor;
            if (c.actorMail) statement.actor.mbox = c.actorMail;
            // The statement gets an instructor of its own only in the rows with mail addresses. In
            // the others the session's instructor name is all there is to compare.
            if (c.instructorMail) {
                Agent instructor;
                instructor.name = "Ann";
                instructor.mbox = c.instructorMail;
                statement.context.emplace().instructor = instructor;
            }
            data->ActivityStatement.emplace(std::move(statement));
        }
        // The data must be in place before the spawn, because the menu's state is checked right
        // after it.
        Portal::SessionManager::SetActivityData(data);
        auto& player = Spawn<CollabVRPlayer>(offline, "VRPlayer");
        EXPECT_EQ(player.WristMenu()->GetSceneObject().ActiveSelf(), c.expected);
        // Removing the player lets the next row start with a fresh one.
        offline.Destroy(player.GetSceneObject());
    }
}

TEST_F(Players, TheOwnVRPlayerFollowsTheRigAndTeleportsIt) {
    VRRig rig;
    // The rig comes before the player, which has to find its head, hands and teleporter.
    world.Build([&] { rig.Create(); });
    RoomClient& offline = Offline();
    auto& player = Spawn<CollabVRPlayer>(offline, "VRPlayer");
    EXPECT_EQ(player.LeftHandsController()->_HandSide, HandSide::Left);
    EXPECT_EQ(player.RightHandsController()->_HandSide, HandSide::Right);

    // A quarter turn without moving the head: the pivot must still lie at the head's position.
    rig.head->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    world.Step();
    ExpectNear(player.PivotTransform()->Position(), rig.head->GetTransform().Position());
    ExpectNear(player._rightControllerObject->GetTransform().Position(),
               rig.right->GetTransform().Position());
    ExpectNear(player._leftControllerObject->GetTransform().Position(), rig.left->GetTransform().Position());
    ExpectNear(player.PlayerHeight(), {0, 1.6f, 0});

    // A saved view: eyes at the view (the rig stands at the player's origin height), looking along its
    // horizontal direction.
    player.TeleportToView({{2, 1.6f, 3}, Quaternion::Euler(30, 180, 0)});
    world.Step(2);
    ExpectNear(rig.head->GetTransform().Position(), {2, 1.6f, 3});
    ExpectNear(FlatForward(rig.head->GetTransform()), {0, 0, -1});

    // A target 1.7 m above a floor that faces along +x.
    auto& target = Spawn<CollabHololensPlayer>(offline, "HololensPlayer");
    target.PivotTransform()->SetPositionAndRotation({10, 1.7f, 0}, Quaternion::Euler(0, 90, 0));
    world.Build([&] {
        auto& floor = world.Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at 0. It spans x from 8 to 12 and
        // z from -2 to 2, which leaves no floor under the target at x = 30.
        floor.GetTransform().SetPosition({10, -0.5f, 0});
        floor.AddComponent<Engine::BoxCollider>().SetSize({4, 1, 4});
    });
    // The step comes before the first teleport, so that the search for a floor can meet the new
    // collider.
    world.Step();

    struct Case {
        const char* what;
        Vector3 targetPosition, offset, feet, facing;
    };
    // Without an offset the user takes over the target's heading, +x. With one, the user looks
    // back along it: offset (0, 0, -1) gives heading (0, 0, 1). In the last row x is 30 + 1 = 31,
    // and the height is 1.7 - 1.6 = 0.1.
    const Case cases[] = {
        {"on the floor, facing the target's facing", {10, 1.7f, 0}, {}, {10, 0, 0}, {1, 0, 0}},
        {"beside it, facing it", {10, 1.7f, 0}, {0, 0, -1}, {10, 0, -1}, {0, 0, 1}},
        {"no floor within 5 m: lowered by the own eye height",
         {30, 1.7f, 0},
         {1, 0, 0},
         {31, 0.1f, 0},
         {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the position changes, so the target keeps facing +x in all rows.
        target.PivotTransform()->SetPosition(c.targetPosition);
        player.TeleportToPlayer(target, c.offset);
        world.Step(2);
        const Engine::Transform& head = rig.head->GetTransform();
        // x and z are read at the head, because the eyes should be over the chosen spot; the
        // height is read at the play area, which stands for the feet.
        EXPECT_NEAR(head.Position().x, c.feet.x, 1e-3f);
        EXPECT_NEAR(head.Position().z, c.feet.z, 1e-3f);
        EXPECT_NEAR(rig.playArea->GetTransform().Position().y, c.feet.y, 1e-3f);
        ExpectNear(FlatForward(head), c.facing);
    }

    // A target looking straight down still gives a rotation (its own yaw).
    target.PivotTransform()->SetPositionAndRotation({10, 1.7f, 0}, Quaternion::Euler(90, 0, 0));
    // Looking straight down leaves no horizontal direction to derive a heading from. A NaN here
    // would spread into the rig's pose.
    const Quaternion straightDown = player.GetTeleportRotation(target.PivotTransform()->Rotation(), {});
    EXPECT_FALSE(std::isnan(straightDown.w));
}

TEST_F(Players, TeleportParticlesShowOnEveryClient) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    world.Build([&] {
        // The other tests leave this reference empty, so the fake hands out null there.
        interactions->particleBlueprint =
            &SceneObject::CreateBlueprint("Particles").AddComponent<Engine::ParticleSystem>();
    });
    auto& own = Spawn<CollabVRPlayer>(a, "VRPlayer");
    // The copy has to exist on Bob's client before the call, or there would be no player there to
    // run it.
    CopyOn(b, own);
    const Engine::Color red(1, 0, 0, 1);
    // The two points are start and destination: the effect appears at (0, 1, 0) and faces (0, 1,
    // 5), so its forward is (0, 0, 1).
    ASSERT_TRUE(own.View()->Call("SpawnTeleportParticleOnNetwork", Platform::Room::CallTarget::All,
                                 Vector3(0, 1, 0), Vector3(0, 1, 5), red));
    std::vector<Engine::ParticleSystem*> shown;
    ASSERT_TRUE(PumpUntil([&] {
        shown = Engine::Object::FindObjectsOfType<Engine::ParticleSystem>();
        // Both clients live in one world, so one effect per client makes two. The blueprint is not
        // counted.
        return shown.size() == 2;
    }));
    for (Engine::ParticleSystem* system : shown) {
        EXPECT_EQ(system->main().startColor, red);
        ExpectNear(system->GetTransform().Position(), {0, 1, 0});
        ExpectNear(system->GetTransform().Forward(), {0, 0, 1});
    }
}

TEST_F(Players, SpectatorModesShowAndHideTheWatchedHead) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    // The rig has to be there first: the next lines expect the mover to know the new player as its
    // spectator.
    StillMover* mover = CreateCameraRig();
    auto& spectator = Spawn<CollabStandalonePlayer>(a, "StandalonePlayer");
    ASSERT_EQ(mover->SpectatorBehaviour(), &spectator);
    auto& remote = CopyOn(b, spectator);
    // The recorder sits on Bob's copy of the spectator, so it sees the visibility calls that cross
    // the room. The step lets it register its handler.
    auto& recorder = remote.GetSceneObject().AddComponent<CallRecorder>();
    world.Step();
    // Bob owns two VR players, so that Ann can change from one to the other while both remain in
    // the room.
    auto& vrOwn = Spawn<CollabVRPlayer>(b, "VRPlayer");
    auto& secondOwn = Spawn<CollabVRPlayer>(b, "VRPlayer");
    auto& watched = CopyOn(a, vrOwn);
    auto& second = CopyOn(a, secondOwn);
    std::vector<SpectatorMode> modes;
    spectator.OnSpectatorModeSwitched.Add([&](SpectatorMode m) { modes.push_back(m); });

    // Free: spectating starts first person and hides the watched head.
    spectator.SpectatePlayer(watched);
    EXPECT_EQ(spectator.CurrentSpectatorMode(), SpectatorMode::FirstPerson);
    EXPECT_FALSE(watched.HeadObject()->ActiveSelf());
    // Choosing the current mode again must have no effect: it adds neither an event to modes nor a
    // visibility call.
    spectator.SwitchSpectatorMode(SpectatorMode::FirstPerson);
    spectator.SwitchSpectatorMode(SpectatorMode::ThirdPerson);
    EXPECT_TRUE(watched.HeadObject()->ActiveSelf());
    spectator.SwitchSpectatorMode(SpectatorMode::FirstPerson);
    // Another player in first person: the first head shows again, the mode stays, the new head is untouched.
    spectator.SpectatePlayer(second);
    EXPECT_TRUE(watched.HeadObject()->ActiveSelf());
    EXPECT_TRUE(second.HeadObject()->ActiveSelf());
    EXPECT_EQ(spectator.CurrentSpectatedPlayer(), &second);
    // Three events: the start of spectating, the change to third person and the return to first.
    // Changing to the second player adds none, as the mode stays.
    EXPECT_EQ(modes, (std::vector<SpectatorMode>{SpectatorMode::FirstPerson, SpectatorMode::ThirdPerson,
                                                 SpectatorMode::FirstPerson}));

    // The watched player leaves: back to free flight in the next frame.
    b.Destroy(secondOwn.GetSceneObject());
    ASSERT_TRUE(PumpUntil([&] { return spectator.CurrentSpectatorMode() == SpectatorMode::Free; }));
    EXPECT_EQ(modes.back(), SpectatorMode::Free);
    ASSERT_TRUE(PumpUntil([&] { return recorder.visibility.size() == 4; }));
    // First person sends false, third person true, first person false again, and the return to
    // free flight true. Repeating a mode and changing the player send nothing.
    EXPECT_EQ(recorder.visibility, (std::vector<bool>{false, true, false, true}));

    // Free flight follows the rig's camera.
    mover->CameraPivot()->SetPosition({1, 2, 3});
    world.Step();
    ExpectNear(spectator.GetTransform().Position(), {1, 2, 3});
}

TEST_F(Players, SpectatorPointsWrapAndStandaloneTeleportsMoveThePivot) {
    RoomClient& offline = Offline();
    StillMover* mover = CreateCameraRig();
    auto& spectator = Spawn<CollabStandalonePlayer>(offline, "StandalonePlayer");
    auto& watched = Spawn<CollabVRPlayer>(offline, "VRPlayer");
    // Without a watched player there are no points: nothing moves.
    spectator.SwitchSpectatorPoint(true);
    EXPECT_EQ(spectator.CurrentSpectatorPointIndex(), 0);
    EXPECT_EQ(spectator.CurrentSpectatorPoint(), nullptr);

    spectator.SpectatePlayer(watched);
    // One step back from index 0 wraps to the last of the two points, index 1; the step forward
    // after it wraps to 0 again.
    spectator.SwitchSpectatorPoint(false);
    EXPECT_EQ(spectator.CurrentSpectatorPoint(), watched.SpectatorPoints()[1].Get());
    spectator.SwitchSpectatorPoint(true);
    EXPECT_EQ(spectator.CurrentSpectatorPointIndex(), 0);
    // With a watched player but an empty list the index must stay at 0, without wrapping over a
    // count of zero.
    watched._spectatorPoints.clear();
    spectator.SwitchSpectatorPoint(true);
    EXPECT_EQ(spectator.CurrentSpectatorPointIndex(), 0);

    Engine::Transform& pivot = *mover->CameraPivot();
    watched.PivotTransform()->SetPositionAndRotation({4, 1.5f, 4}, Quaternion::Euler(0, 45, 0));
    // Unlike the VR player, the standalone one takes over the target's height: the pivot lands at
    // 1.5 with no floor lookup.
    spectator.TeleportToPlayer(watched, {});
    ExpectNear(pivot.Position(), {4, 1.5f, 4});
    EXPECT_NEAR(pivot.EulerAngles().y, 45, 1e-3f);
    // (4, 1.5, 4) plus (2, 0, 0) gives (6, 1.5, 4), and the look back at the target is along -x.
    spectator.TeleportToPlayer(watched, {2, 0, 0});
    ExpectNear(pivot.Position(), {6, 1.5f, 4});
    ExpectNear(pivot.Forward(), {-1, 0, 0});
    spectator.TeleportToView({{1, 2, 3}, Quaternion::Euler(-20, 270, 15)});
    ExpectNear(pivot.Position(), {1, 2, 3});
    // The pitch of -20 reads back as 340, the yaw stays, and the roll of 15 is dropped. The VR
    // teleport keeps the yaw alone, since the headset supplies the rest.
    ExpectNear(pivot.EulerAngles(), {340, 270, 0});
}

TEST_F(Players, HololensColourMarkersShowOnlyToTheOthersAndThePivotFollowsTheCamera) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    Engine::Transform* camera = nullptr;
    world.Build([&] {
        auto& space = world.Create("Playspace");
        camera = &world.Create("Camera", &space.GetTransform()).GetTransform();
        // The assigner gives the own player its camera, so it is built before the spawn.
        space.AddComponent<HololensReferenceAssigner>([&](HololensReferenceAssigner& r) {
            r._mixedRealityPlayspace = &space.GetTransform();
            r._cameraTransform = camera;
        });
    });
    auto& own = Spawn<CollabHololensPlayer>(a, "HololensPlayer");
    auto& copy = CopyOn(b, own);
    // The marker would sit at the wearer's own eyes, so it is off on the own player and on for the
    // other client.
    EXPECT_FALSE(own._playerColorRendererList[0]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(copy._playerColorRendererList[0]->GetSceneObject().ActiveSelf());
    camera->SetPosition({1, 1.7f, 2});
    world.Step();
    ExpectNear(own.PivotTransform()->Position(), {1, 1.7f, 2});
    // Both objects share this world and its camera, yet only the owner may read the camera; the
    // copy must not jump to it in the same step.
    EXPECT_NE(copy.PivotTransform()->Position().x, 1);
}

TEST_F(Players, PlayerColourAndNameplate) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    world.Build([&] {
        SceneObject& plate = SceneObject::CreateBlueprint("Nameplate");
        // The plate needs both components, as the checks below read its view id and its text.
        plate.AddComponent<Platform::Room::NetworkView>();
        plate.AddComponent<Engine::TextMesh>();
        room->nameplate = &plate;
    });
    auto& own = Spawn<CollabVRPlayer>(a, "VRPlayer");
    auto& copy = CopyOn(b, own);

    copy.SetPlayerColor({0, 0.5f, 1, 1});
    EXPECT_EQ(copy.GetPlayerColor(), Engine::Color(0, 0.5f, 1, 1));
    // Reading the renderer's material shows that the colour reached the body and was not merely
    // stored in the player.
    EXPECT_EQ(copy._playerColorRendererList[0]->GetMaterial()->GetColor("_BaseColor"),
              Engine::Color(0, 0.5f, 1, 1));
    // The colour was set on Bob's copy, but the log entry names the owner's actor number, Ann's.
    EXPECT_TRUE(world.Console().Contains(
        Engine::LogType::Log, "Player with net ID: " + std::to_string(a.LocalActorNumber()) + " has color"));

    // The call is local to each object, so it is made for the player and for its copy.
    own.SpawnNameplate();
    copy.SpawnNameplate();
    for (CollabVRPlayer* player : {&own, &copy}) {
        ASSERT_NE(player->_nameplate.Get(), nullptr);
        // As a child of the pivot the plate moves with the player's head.
        EXPECT_EQ(player->_nameplate->GetTransform().Parent(), player->PivotTransform());
        // Bob's client shows Ann too: the text comes from the player's owner, not from the client
        // that displays it.
        EXPECT_EQ(player->_nameplateTMP->text, "Ann");
        EXPECT_GT(player->_nameplate->GetComponent<Platform::Room::NetworkView>()->ViewId(), 0);
    }
    // The wearer does not see the own plate; it still exists and is just inactive.
    EXPECT_FALSE(own._nameplate->ActiveSelf());
    EXPECT_TRUE(copy._nameplate->ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
