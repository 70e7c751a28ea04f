/*
 * Runs the room manager through joining, colour assignment, change of master, lost connections,
 * interactable start states, teleports and nameplates, with several real clients on one local
 * server. Most checks compare what different members hold after the messages have travelled, using
 * PumpUntil to wait for an expected state and Settle to show that nothing further follows. The
 * first member to enter is the master, and actor numbers count up in order of entry. Test doubles
 * for scene services and interactables count how often they are called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/collaboration/RoomSceneServices.hpp"
#include "app/collaboration/tests/RoomManagerSupport.hpp"
#include "engine/graphics/TextMesh.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using namespace Zyvo::Platform::Room;
using Zyvo::Engine::Color;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::Vector3;

namespace {

using RoomManager = RoomManagerFixture;

// Equal to the two entries of the fixture's default palette, so that Table can name them by
// letter.
const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};

// Exact comparison is enough, as the colours are handed on and never computed.
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Actor -> colour as a member's table holds it, and the free colours top first.
std::string Table(const CollabNetworkManager& manager) {
    // Three members on two colours give "1R 2G 3R | G". Every actor entry ends in a space and
    // every free colour begins with one, so a table with nothing free reads "1R 2G |". A colour
    // that is neither red nor green shows as a question mark.
    std::string text;
    for (const auto& [actor, color] : manager.PlayerColorDictionary()) {
        text += std::to_string(actor) + (Same(color, Red) ? "R " : Same(color, Green) ? "G " : "? ");
    }
    text += "|";
    for (const Color& color : manager.AvailablePlayerColors())
        text += Same(color, Red) ? " R" : Same(color, Green) ? " G" : " ?";
    return text;
}

// A networked interactable of the test: its start state as fields.
class Crate : public Zyvo::Engine::SceneBehaviour, public IRoomInteractable {
    // Applying a state replaces the whole of it and is counted, so a test can tell a state that
    // came in from the one the crate was given at the start.
    ZYVO_COMPONENT(Crate, Zyvo::Engine::SceneBehaviour)
public:
    InteractableStartState GetStartState() const override { return state; }
    void ApplyStartState(const InteractableStartState& s) override {
        state = s;
        ++applied;
    }
    InteractableStartState state;
    int applied = 0;
};

// The environment loader and the model importer as the room join sees them.
struct SceneLoaders : IEnvironmentInitializer, IImportedModelRoot {
    // Registered for as long as the object lives. Tests declare it before Enter so that the join
    // finds it, and the destructor takes it out again before its address goes stale.
    SceneLoaders() {
        IEnvironmentInitializer::Register(this);
        IImportedModelRoot::Register(this);
    }
    ~SceneLoaders() override {
        IEnvironmentInitializer::Unregister(this);
        IImportedModelRoot::Unregister(this);
    }
    void InitializeEnvironment() override { ++environments; }
    Zyvo::Engine::SceneObject* CreatedObjectsParent() const override { return root; }
    int environments = 0;
    Zyvo::Engine::SceneObject* root = nullptr;
};

}  // namespace

TEST_F(RoomManager, JoiningSpawnsTheLocalPlayerAndTheMasterHandsOutColoursInOrder) {
    SceneLoaders loaders;
    loaders.root = &world.Create("Model root");
    loaders.root->SetActive(false);
    Member& a = Enter("A");
    EXPECT_EQ(loaders.environments, 1);
    EXPECT_TRUE(loaders.root->ActiveSelf());
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Joined room: Session"));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "We are Instantiating LocalPlayer from"));
    EXPECT_EQ(a.joined, 1);
    EXPECT_EQ(interactions->initialized, 1);
    EXPECT_EQ(a.client->LocalMember()->applicationTag.Get(), a.Local());
    // Alone, the master sends itself a one-entry table.
    ASSERT_TRUE(PumpUntil([&] { return a.colorsSynced >= 1; }));
    // Actor 1 took red from the top of the stack, which leaves green.
    EXPECT_EQ(Table(*a.manager), "1R | G");
    EXPECT_TRUE(Same(a.Local()->GetPlayerColor(), Red));
    EXPECT_EQ(a.Local()->_ID, 1);
    // Online, the room join switches the microphone on.
    EXPECT_TRUE(a.voice->EnableVoice());

    Member& b = Enter("B");
    Member& c = Enter("C");
    // A takes red and B green, which empties the stack. For C it is filled again with red and
    // green; C takes the red, and one green stays free.
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther() && Table(*c.manager) == "1R 2G 3R | G"; }));
    // Once the configured colours are used up they are handed out again from the first.
    for (Member* m : {&a, &b, &c}) EXPECT_EQ(Table(*m->manager), "1R 2G 3R | G") << m->Actor();
    EXPECT_TRUE(Same(c.Player(2)->GetPlayerColor(), Green));
    EXPECT_TRUE(Same(b.Player(3)->GetPlayerColor(), Red));
    EXPECT_GE(a.entered, 2);

    // A leaver's colour goes back on top of the free stack, and the next member gets it.
    ASSERT_TRUE(b.client->LeaveRoom());
    // B's green goes on top of the green that was still free, so two are listed.
    ASSERT_TRUE(PumpUntil([&] { return Table(*c.manager) == "1R 3R | G G"; }));
    EXPECT_EQ(a.manager->FindPlayer(2), nullptr);
    Member& d = Enter("D");
    // D gets the new number 4, not B's old 2, and takes the top green; the other stays free.
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther() && Table(*d.manager) == "1R 3R 4G | G"; }));
    // The late joiner has the whole table, its own colour and everybody else's applied.
    EXPECT_TRUE(Same(d.Player(1)->GetPlayerColor(), Red));
    EXPECT_TRUE(Same(d.Player(3)->GetPlayerColor(), Red));
    EXPECT_TRUE(Same(d.Local()->GetPlayerColor(), Green));
    EXPECT_TRUE(Same(a.Player(4)->GetPlayerColor(), Green));
}

TEST_F(RoomManager, ANewMasterContinuesHandingOutColoursWhereTheOldOneStopped) {
    // The third colour, blue, has no letter in Table and prints as "?". It must be set before the
    // first Enter, which hands the palette to the manager.
    palette = {Red, Green, {0, 0, 1, 1}};
    Member& a = Enter("A");
    Member& b = Enter("B");
    // Only the assigned part is compared; blue is still free behind the bar.
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther() && Table(*b.manager).starts_with("1R 2G |"); }));
    ASSERT_TRUE(a.client->LeaveRoom());
    // The old master's colour is freed by the new one.
    ASSERT_TRUE(PumpUntil([&] { return b.client->IsMasterClient() && Table(*b.manager) == "2G | R ?"; }))
        << Table(*b.manager);
    // The leaver hears of its leave from the server, which need not have come yet.
    ASSERT_TRUE(PumpUntil([&] { return a.left >= 1; }));
    // The left event belongs to the one who leaves. B stays, so its own count remains zero.
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(a.left, 1);
    // The leaver's own side is cleared.
    EXPECT_TRUE(a.manager->ConnectedEntities().empty());
    EXPECT_TRUE(a.manager->PlayerColorDictionary().empty());
    EXPECT_EQ(a.manager->LocalPlayer(), nullptr);
    EXPECT_FALSE(a.manager->IsConnectedToMaster());
    EXPECT_FALSE(a.voice->EnableVoice());

    Member& c = Enter("C");
    // A's red was put back above blue, giving "2G | R ?". C takes red from the top, which B can
    // only hand out correctly because it carries on from the old master's table.
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther() && Table(*c.manager) == "2G 3R | ?"; }));
    EXPECT_TRUE(Same(b.Player(3)->GetPlayerColor(), Red));
}

TEST_F(RoomManager, ALostConnectionFallsBackToTheLocalRoomButAnAskedForDisconnectDoesNot) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));

    // A disconnect that was asked for: one step delivers the event, and the client must not switch
    // to offline mode afterwards.
    b.client->Disconnect();
    world.Step();
    EXPECT_EQ(b.disconnected, 1);
    EXPECT_FALSE(b.client->OfflineMode());
    EXPECT_TRUE(
        world.Console().Contains(LogType::Log, "We got disconnected from the Relay network. Reason: "));

    // For A this is a loss it did not ask for, so it must end up in the local room by itself.
    server.Stop();
    ASSERT_TRUE(PumpUntil([&] { return a.disconnected == 1; }));
    EXPECT_TRUE(a.client->OfflineMode());
    // The first join was the session room, the second is the local one.
    ASSERT_TRUE(PumpUntil([&] { return a.client->InRoom() && a.joined == 2; }));
    EXPECT_EQ(a.client->RoomName(), "Local Room");
    EXPECT_TRUE(a.client->IsMasterClient());
    ASSERT_NE(a.Local(), nullptr);
    // A is master of its local room and so hands itself a colour there, again as actor 1.
    ASSERT_TRUE(PumpUntil([&] { return a.manager->PlayerColorDictionary().contains(1); }));
    EXPECT_EQ(a.Local()->_ID, 1);
    // Still only the session room: B's own disconnect led to no local room.
    EXPECT_EQ(b.joined, 1);
    // The own player outlived the lost room, so the join only says so.
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Ignoring scene load for "));
}

TEST_F(RoomManager, AfterABlipTheReconnectRejoinsAsTheSamePlayerAndNobodySawItGo) {
    Member& a = Enter("A");
    // Only B connects through the proxy. Cutting it breaks B's line while the server and A carry
    // on undisturbed.
    Zyvo::Platform::Room::Testing::BlipProxy proxy(server.Port());
    Member& b = Enter("B", true, {}, proxy.Port());
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));
    // Kept from before the cut, to show later that the player is the same one and not a new copy.
    const int playerView = b.Local()->View()->ViewId();
    // All clients share one world, so a search by type finds everybody's copies. Filtering by
    // client and owner leaves the copies of one actor on one client, and each match adds 1.
    auto playersOf = [](Member& m, int actor) {
        int count = 0;
        for (TestPlayer* p : Zyvo::Engine::Object::FindObjectsOfType<TestPlayer>()) {
            count += &p->View()->Client() == m.client && p->View()->OwnerActorNumber() == actor;
        }
        return count;
    };

    proxy.Cut();
    // The second join is the offline fallback; the reconnect starts from there.
    ASSERT_TRUE(PumpUntil([&] { return b.client->OfflineMode() && b.client->InRoom() && b.joined == 2; }));
    // The session initializer's reconnect: once the offline room is left, connect and join again.
    b.manager->_OnLeftRoom.Add(this, "reconnect", [&] {
        // Removes itself on its first run, so a later leave does not start another reconnect.
        b.manager->_OnLeftRoom.Remove(this, "reconnect");
        Zyvo::Work::SessionInfo si;
        si.RelayPlayerID = "B";
        b.manager->ConnectToMasterServer(si);
        b.manager->ConnectToRoom();
    });
    // Leaving offline mode also leaves the local room, which raises the event the handler above
    // waits for. The handler must therefore be added first.
    b.client->SetOfflineMode(false);
    ASSERT_TRUE(PumpUntil([&] { return b.client->InRoom() && !b.client->OfflineMode() && b.joined == 3; }));

    EXPECT_TRUE(b.client->Rejoined());
    // The old number, where a fresh entry would have been given 3.
    EXPECT_EQ(b.Actor(), 2);
    ASSERT_NE(b.Local(), nullptr);
    EXPECT_EQ(b.Local()->View()->ViewId(), playerView);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Rejoined with the LocalPlayer kept by the room"));
    EXPECT_TRUE(b.voice->EnableVoice());
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));
    // Exactly one copy of B's player on each client: the kept one was neither lost nor doubled by
    // the rejoin.
    EXPECT_EQ(playersOf(b, 2), 1);
    EXPECT_EQ(playersOf(a, 2), 1);
    EXPECT_EQ(a.left, 0);
    // A still counts two members, so B's return did not add a third.
    EXPECT_EQ(a.client->Members().size(), 2u);
}

TEST_F(RoomManager, HostileColourTablesFromAMemberThatIsNotMasterReachNobody) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    ASSERT_TRUE(PumpUntil([&] { return Table(*a.manager) == "1R 2G |"; }));
    // The number of tables A has received so far may vary, so the check is against this value and
    // not a fixed one.
    const int synced = a.colorsSynced;
    // The lists have matching lengths and known actors, so it is the sender's role that gets the
    // call refused. Had it been applied, A's table would read "1G 2G |".
    b.manager->View()->Call(RoomCalls::SyncPlayerColors, CallTarget::Others, std::vector<std::int32_t>{1, 2},
                            std::vector<Color>{Green, Green}, std::vector<Color>{});
    ASSERT_TRUE(PumpUntil([&] {
        return world.Console().Contains(LogType::Error,
                                        "call \"SyncPlayerColors\" is the master client's to send");
    }));
    // The error shows that the call arrived; the wait then leaves time for any change it might
    // still cause.
    Settle();
    EXPECT_EQ(a.colorsSynced, synced);
    EXPECT_EQ(Table(*a.manager), "1R 2G |");
}

TEST_F(RoomManager, TheLocalRoomSwitchesNeitherTheMicrophoneOnNorTheModelRootActive) {
    SceneLoaders loaders;
    loaders.root = &world.Create("Model root");
    loaders.root->SetActive(false);
    Member& a = Enter("A", false);
    // The client was already connected by Enter, so going offline ends that connection, which
    // accounts for the single disconnect checked below.
    a.client->SetOfflineMode(true);
    a.manager->ConnectToRoom();
    ASSERT_TRUE(PumpUntil([&] { return a.Local() != nullptr; }));
    EXPECT_EQ(a.client->RoomName(), "Local Room");
    EXPECT_EQ(a.disconnected, 1);
    // The environment is set up in the local room too; only the microphone and the model root are
    // left alone.
    EXPECT_EQ(loaders.environments, 1);
    EXPECT_FALSE(loaders.root->ActiveSelf());
    EXPECT_FALSE(a.voice->EnableVoice());
    EXPECT_EQ(a.joined, 1);
}

TEST_F(RoomManager, InteractablesGetTheMastersStartStateWhenAnotherMemberRegistersThem) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    // One number sets all the fields, which makes the origin of a state easy to recognise. For x =
    // 2 the position is (2, 0, 0), the rotation 20 degrees about y and the scale 2 on each axis.
    auto crate = [&](Member& m, float x) -> Crate& {
        auto& c = world.Create("Crate").AddComponent<Crate>();
        c.state.isKinematic = x > 1;
        c.state.startPosition = {x, 0, 0};
        c.state.startRotation = Quaternion::Euler(0, 10 * x, 0);
        c.state.startScale = {x, x, x};
        c.state.startLocalPosition = {0, x, 0};
        (void)m;
        return c;
    };
    Crate& atA = crate(a, 2);
    Crate& atB = crate(b, 5);
    // A is the master, so its object keeps its own state and nothing is applied to it.
    EXPECT_TRUE(a.manager->AddInteractableObject(1005, atA));
    EXPECT_EQ(atA.applied, 0);
    EXPECT_TRUE(b.manager->AddInteractableObject(1005, atB));
    // B's registration fetches the state from the master, and the values of 5 that B's crate began
    // with are replaced by A's values of 2.
    ASSERT_TRUE(PumpUntil([&] { return atB.applied == 1; }));
    EXPECT_TRUE(atB.state.isKinematic);
    EXPECT_EQ(atB.state.startPosition, Vector3(2, 0, 0));
    EXPECT_EQ(atB.state.startScale, Vector3(2, 2, 2));
    EXPECT_EQ(atB.state.startLocalPosition, Vector3(0, 2, 0));
    // Compared by angle with a small tolerance, since quaternion components carry rounding errors.
    // The 20 degrees are 10 times A's 2.
    EXPECT_LT(Quaternion::Angle(atB.state.startRotation, Quaternion::Euler(0, 20, 0)), 1e-3f);
    EXPECT_EQ(atA.applied, 0);

    // The first object keeps an id; a duplicate is refused.
    Crate& other = crate(b, 9);
    EXPECT_FALSE(b.manager->AddInteractableObject(1005, other));
    // The refused crate must not have pushed out the one registered earlier.
    EXPECT_EQ(b.manager->FindInteractableObject(1005), &atB);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "with ID: 1005 but that ID is already in use."));
    b.manager->RemoveInteractableObject(77);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "with ID: 77 but that ID is not in use."));

    // An object the master does not know, and event 2 for an id not registered here, are logged and lost.
    Crate& unknown = crate(b, 3);
    // Registering succeeds on B's side alone; it is the request to the master that finds no
    // object.
    EXPECT_TRUE(b.manager->AddInteractableObject(1006, unknown));
    ASSERT_TRUE(PumpUntil([&] {
        return world.Console().Contains(LogType::Error, "sync interactable object with key: 1006 but");
    }));
    // B forgets the id and then asks for it by hand. The master still knows 1005 and answers, so
    // the answer meets a client with no object for it.
    b.manager->RemoveInteractableObject(1005);
    ASSERT_TRUE(b.manager->View()->Call(RoomCalls::RequestSyncInteractableObject, CallTarget::MasterClient,
                                        std::int32_t{1005}));
    ASSERT_TRUE(PumpUntil([&] {
        return world.Console().Contains(LogType::Error,
                                        "_interactableObjectDictionary but the key 1005 is not found.");
    }));

    // A malformed event 2 is dropped with an error.
    ASSERT_TRUE(a.client->RaiseEvent(CollabRaiseEventData::UpdateInteractableObjectEvent,
                                     Value(ValueArray{Value(1006)})));
    ASSERT_TRUE(PumpUntil([&] {
        return world.Console().Contains(LogType::Error, "An interactable sync from actor 1 is dropped");
    }));
    // Id 1006 is registered on B, yet neither the failed request nor the short event has touched
    // its crate.
    EXPECT_EQ(unknown.applied, 0);
}

TEST_F(RoomManager, TeleportsMoveOnlyTheLocalPlayerToASlotBehindTheDestination) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    Member& c = Enter("C");
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));

    // Actor 2 among three players, arc 160, radius 0.8, the destination facing forward: 260 degrees.
    const Vector3 offset = b.manager->GetTeleportOffset(*b.Player(1));
    // At 260 degrees x is 0.8 * sin = -0.788 and z is 0.8 * cos = -0.139: slightly behind the
    // destination and well to its side.
    EXPECT_NEAR(offset.x, -0.788f, 1e-3f);
    EXPECT_NEAR(offset.z, -0.139f, 1e-3f);
    // Turned to face right, the slot turns with it.
    b.Player(1)->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    const Vector3 turned = b.manager->GetTeleportOffset(*b.Player(1));
    // The turn adds 90 degrees, so the slot is at 350: 0.8 * sin gives -0.139 and 0.8 * cos gives
    // 0.788.
    EXPECT_NEAR(turned.x, -0.139f, 1e-3f);
    EXPECT_NEAR(turned.z, 0.788f, 1e-3f);

    // The gathering goes to the others only. B and C each move their own player to actor 1, and A
    // stays where it is.
    a.manager->GatherPlayers();
    ASSERT_TRUE(PumpUntil([&] { return b.Local()->teleports == 1 && c.Local()->teleports == 1; }));
    EXPECT_EQ(b.Local()->teleportedTo, 1);
    EXPECT_EQ(c.Local()->teleportedTo, 1);
    EXPECT_EQ(a.Local()->teleports, 0);

    // The first number is the player to move, the second the destination. B receives this call as
    // well but must ignore it, because actor 3 is not its own player.
    ASSERT_TRUE(a.manager->View()->Call(RoomCalls::TeleportPlayerToPlayer, CallTarget::Others,
                                        std::int32_t{3}, std::int32_t{2}));
    ASSERT_TRUE(PumpUntil([&] { return c.Local()->teleports == 2; }));
    Settle();
    EXPECT_EQ(c.Local()->teleportedTo, 2);
    EXPECT_EQ(b.Local()->teleports, 1);
    // A destination this client does not know moves nothing.
    c.manager->TeleportToPlayer(nullptr);
    EXPECT_EQ(c.Local()->teleports, 2);
}

TEST_F(RoomManager, ASinglePlayerGetsAFiniteTeleportOffset) {
    Member& a = Enter("A");
    // With one player there is no second slot to spread the arc over. The offset must still be a
    // real point, at the radius of 0.8 whatever its angle.
    const Vector3 offset = a.manager->GetTeleportOffset(*a.Local());
    EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.z));
    EXPECT_NEAR(offset.Magnitude(), 0.8f, 1e-4f);
}

TEST_F(RoomManager, NameplatesStandAboveTheirPlayersAndFaceAwayFromTheLocalView) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther(); }));
    TestPlayer* remote = a.Player(b.Actor());
    auto& plate = world.Create("Plate");
    auto& text = world.Create("Text", &plate.GetTransform()).AddComponent<Zyvo::Engine::TextMesh>();
    // The plate is given only to A's copy of B's player, since A is the one looking.
    remote->_nameplate = &plate;
    remote->_nameplateTMP = &text;
    remote->GetTransform().SetPosition({3, 0, 4});
    a.Local()->GetTransform().SetPosition({0, 0, 0});
    // One frame lets the player place and turn its nameplate from the positions just set.
    world.Step();
    const Vector3 at = text.GetTransform().Position();
    // The pivot is 1.7 above the player's origin and the text a further 0.4 above that, so it
    // stands at y = 2.1.
    EXPECT_EQ(at, Vector3(3, 1.7f + 0.4f, 4));
    // A's view is at the pivot height, (0, 1.7, 0), so the direction runs from there to the text:
    // (3, 0.4, 4), normalized. The text's forward axis must point the same way.
    const Vector3 away = (at - Vector3(0, 1.7f, 0)).Normalized();
    EXPECT_LT(Vector3::Angle(text.GetTransform().Forward(), away), 1e-2f);
}
