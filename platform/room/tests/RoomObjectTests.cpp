/*
 * Checks networked objects from creation to removal: one client instantiates the Puck blueprint,
 * and its copies on the other clients are found and compared. The clients share one process and
 * one world, so a copy is told apart by the client its view belongs to. View ids join the copies:
 * those of actors 1 and 2 start at 1001 and 2001, and room ids count down from 999. Ownership,
 * streaming and id allocation are tested by acting on one client and pumping before the check on
 * another. The offline test makes the same calls on a client without a server connection.
 */
#include "engine/Assets.hpp"
#include "engine/Transform.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Platform::Room;
using namespace Zyvo::Platform::Room::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Vector3;

namespace {
// A networked object that streams its position while it writes, and notes what it saw when it woke.
class Puck : public NetworkBehaviour {
    ZYVO_COMPONENT(Puck, NetworkBehaviour)
public:
    // Noted here and not read later, because the view must already have its owner and id when
    // components wake, on the maker's client and on the others.
    void Awake() override {
        mineAtAwake = IsMine();
        viewIdAtAwake = View()->ViewId();
    }
    // Serves both directions. The reading side must take the same values in the same order as the
    // writing side put them: here one Vector3.
    void OnSerializeView(ViewStream& stream, const DeliveryInfo& info) override {
        if (stream.IsWriting()) {
            // Counted before the check of silent, so a pass that ran without writing still counts.
            ++writes;
            if (!silent) stream.Write(GetTransform().LocalPosition());
            return;
        }
        GetTransform().SetLocalPosition(stream.Read<Vector3>());
        ++reads;
        lastSentTime = info.sentTime;
        lastSender = info.senderActor;
    }
    bool mineAtAwake = false;
    int viewIdAtAwake = 0;
    bool silent = false;
    int reads = 0;
    int writes = 0;
    double lastSentTime = 0;
    int lastSender = 0;
};

class ObjectFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        SceneObject& blueprint = SceneObject::CreateBlueprint("Puck");
        NetworkView& view = blueprint.AddComponent<NetworkView>();
        Puck& puck = blueprint.AddComponent<Puck>();
        // This list ties the Puck to the stream passes of the view.
        view.observedComponents.push_back(Zyvo::Engine::Ref<NetworkBehaviour>(&puck));
        view.ownershipOption = OwnershipOption::Takeover;
        SceneObject& hand = SceneObject::CreateBlueprint("Hand");
        // The child has a view of its own, so one Instantiate takes two ids, 1001 for the root and
        // 1002 for the hand. Its ownershipOption keeps the default, and the ownership test relies
        // on that being Fixed.
        hand.GetTransform().SetParent(&blueprint.GetTransform());
        hand.AddComponent<NetworkView>();
        // The key has the prefix "Blueprints/" while the tests ask for plain "Puck"; Instantiate
        // finds the one by the other.
        Zyvo::Engine::Resources::Register("Blueprints/Puck", blueprint);
    }
    // The registry is reached through static calls and is not part of the fixture, so the entry is
    // taken out after each test.
    void TearDown() override { Zyvo::Engine::Resources::Remove("Blueprints/Puck"); }

    // The search finds Pucks of all clients; comparing the addresses of the clients keeps those of
    // one. The pointers are a snapshot and end with their objects, so the tests call this afresh
    // inside their pump conditions.
    static std::vector<Puck*> PucksOf(RoomClient& client) {
        std::vector<Puck*> found;
        for (Puck* p : Zyvo::Engine::Object::FindObjectsOfType<Puck>()) {
            if (&p->View()->Client() == &client) found.push_back(p);
        }
        return found;
    }
};
using RoomObjects = ObjectFixture;
}  // namespace

TEST_F(RoomObjects, InstantiatedObjectsAppearOnEveryMemberWithTheSameViewIdsAndGoWithTheirCreator) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    SceneObject* mine = a.Instantiate("Puck", Vector3(1, 2, 3), Quaternion::Identity());
    ASSERT_NE(mine, nullptr);
    Puck* original = mine->GetComponent<Puck>();
    EXPECT_TRUE(original->mineAtAwake);
    // The first id of actor 1, seen in Awake and so assigned before Instantiate returned.
    EXPECT_EQ(original->viewIdAtAwake, 1001);
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(b).size() == 1; }));
    Puck* copy = PucksOf(b).front();
    EXPECT_FALSE(copy->mineAtAwake);
    EXPECT_EQ(copy->viewIdAtAwake, 1001);
    EXPECT_EQ(copy->View()->OwnerActorNumber(), 1);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
    auto views = copy->GetSceneObject().GetComponentsInChildren<NetworkView>(true);
    ASSERT_EQ(views.size(), 2u);
    // The root comes first and the hand second, in the order of their ids. The lookup must return
    // this very component, not just a view with an equal number.
    EXPECT_EQ(views[1]->ViewId(), 1002);
    EXPECT_EQ(b.FindView(1002), views[1]);

    // C was not there when the object was made, so its copy comes from what the room keeps for
    // later joiners.
    RoomClient& c = Join("C");
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(c).size() == 1; }));
    // An unknown name gives a null result and a console error; the client stays in the room and
    // usable.
    EXPECT_FALSE(c.Instantiate("Nope", Vector3(), Quaternion::Identity()));
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "no blueprint named \"Nope\""));

    // A member that neither made nor owns it cannot destroy it.
    EXPECT_FALSE(b.Destroy(copy->GetSceneObject()));
    ASSERT_TRUE(a.Destroy(*mine));
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(b).empty() && PucksOf(c).empty() && PucksOf(a).empty(); }));
    // The id must stop resolving together with the object, or the lookup would hand out a view
    // that is gone.
    EXPECT_EQ(b.FindView(1001), nullptr);

    // What a member made goes with it when it leaves; a later joiner never sees it.
    ASSERT_TRUE(b.Instantiate("Puck", Vector3(), Quaternion::Identity()));
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(a).size() == 1 && PucksOf(c).size() == 1; }));
    ASSERT_TRUE(b.LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(a).empty() && PucksOf(c).empty(); }));
    RoomClient& d = Join("D");
    EXPECT_TRUE(PucksOf(d).empty());
    EXPECT_EQ(PucksOf(b).size(), 1u);  // the leaver's own copy is the application's to remove
}

TEST_F(RoomObjects, OwnershipIsTakenOverOrHandedOnAsTheViewAllows) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    // A scene view of the room that anyone may take, on both members.
    NetworkView* board[2] = {};
    // Nothing is instantiated over the network here. Each client gets a local object, and the
    // shared id 20 makes the two one view. The index client == &b is 0 for A and 1 for B.
    for (RoomClient* client : {&a, &b}) {
        SceneObject& object = world.Create("Board");
        board[client == &b] = &object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(*client);
            v.ownershipOption = OwnershipOption::Takeover;
            v.SetViewId(20);
        });
    }
    SceneObject* made = a.Instantiate("Puck", Vector3(), Quaternion::Identity());
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(b).size() == 1; }));
    NetworkView* atA = made->GetComponent<NetworkView>();
    NetworkView* atB = PucksOf(b).front()->View();
    std::vector<std::tuple<int, int, int>> changes;
    a.OnOwnershipChanged.Add([&](int view, int from, int to) { changes.emplace_back(view, from, to); });

    board[1]->RequestOwnership();  // a Takeover view of the room goes to whoever asks
    ASSERT_TRUE(PumpUntil([&] { return board[0]->OwnerActorNumber() == 2 && board[1]->IsMine(); }));
    EXPECT_FALSE(board[0]->IsMine());
    // The owner before was 0, meaning the room and no member; actor 2 took it. A heard of this one
    // change and no other.
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, int>>{{20, 0, 2}}));

    // A Takeover object stays with the member who made it while that member is in the room.
    atB->RequestOwnership();
    // A refusal changes nothing that a pump could wait for, so Settle gives the request time to go
    // through before the owner is checked.
    Settle();
    EXPECT_EQ(atA->OwnerActorNumber(), 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "view 1001 belongs to actor 1, who is in the room"));

    // The child view is Fixed: a request is refused, the owner hands it on.
    NetworkView* handAtA = a.FindView(1002);
    NetworkView* handAtB = b.FindView(1002);
    handAtB->RequestOwnership();
    Settle();
    EXPECT_EQ(handAtA->OwnerActorNumber(), 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "view 1002 is fixed to its owner"));
    // B does not own the hand, so B cannot give it away, even to itself. The check reads B's own
    // copy, which must not have changed ahead of an answer.
    handAtB->TransferOwnership(2);
    Settle();
    EXPECT_EQ(handAtB->OwnerActorNumber(), 1);
    // Root and child are owned separately, so handing on the whole object takes two transfers. The
    // target is given once as a member and once as an actor number.
    handAtA->TransferOwnership(*b.LocalMember());
    atA->TransferOwnership(2);
    ASSERT_TRUE(
        PumpUntil([&] { return handAtA->OwnerActorNumber() == 2 && handAtB->IsMine() && atB->IsMine(); }));

    // A later joiner learns the owners; when the owner leaves, its views fall back to the room's master.
    RoomClient& c = Join("C");
    ASSERT_TRUE(PumpUntil([&] { return c.FindView(1002) != nullptr; }));
    EXPECT_EQ(c.FindView(1001)->OwnerActorNumber(), 2);
    EXPECT_EQ(c.FindView(1002)->OwnerActorNumber(), 2);
    ASSERT_TRUE(b.LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return c.Members().size() == 2 && a.Members().size() == 2; }));
    // The Puck outlives B's leave because A made it; owning an object does not tie it to the
    // owner's stay. The id 1001 still tells the maker's range, whoever owns the view.
    EXPECT_EQ(c.FindView(1001)->OwnerActorNumber(), 1);
    EXPECT_TRUE(atA->IsMine());
    EXPECT_TRUE(board[0]->IsMine());
}

TEST_F(RoomObjects, ObservedComponentsStreamFromTheOwnerAtTheStreamRateWithTheSendTime) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    SceneObject* made = a.Instantiate("Puck", Vector3(), Quaternion::Identity());
    ASSERT_TRUE(PumpUntil([&] { return PucksOf(b).size() == 1; }));
    Puck* copy = PucksOf(b).front();
    made->GetTransform().SetLocalPosition(Vector3(4, 5, 6));
    ASSERT_TRUE(PumpUntil([&] { return copy->GetTransform().LocalPosition() == Vector3(4, 5, 6); }));
    EXPECT_EQ(copy->lastSender, 1);
    EXPECT_NEAR(copy->lastSentTime, b.Time(), 0.5);
    // A send time must not lie in the future. The 0.05 s allow for the two clocks being slightly
    // apart.
    EXPECT_LE(copy->lastSentTime, b.Time() + 0.05);

    // Ten updates a second of frame time: 1 s of 0.02 s frames writes ten times, and each one arrives.
    Puck* writer = made->GetComponent<Puck>();
    // Lets updates already under way arrive before the counts are taken; otherwise they would be
    // added to the reads of the measured second.
    Settle();
    int writesBefore = writer->writes;
    int readsBefore = copy->reads;
    world.Step(50, 0.02);
    int written = writer->writes - writesBefore;
    // The tolerance of one is for where in its interval of 0.1 s the stream stood when the
    // counting began.
    EXPECT_NEAR(written, 10, 1);
    ASSERT_TRUE(PumpUntil([&] { return copy->reads - readsBefore >= written; }));

    // A pass that writes nothing sends nothing.
    writer->silent = true;
    // Brings the last update from before the silence to B, so that quiet is a final count.
    world.Step(2, 0.1);
    Settle();
    int quiet = copy->reads;
    // These are 2 s of frame time, enough for about twenty passes, none of which may reach B.
    world.Step(20, 0.1);
    Settle();
    EXPECT_EQ(copy->reads, quiet);
}

TEST_F(RoomObjects, ViewIdsComeFromTheMembersRangeAndRoomIdsOnlyFromTheMaster) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    EXPECT_EQ(b.AllocateViewId(), 2001);
    EXPECT_EQ(b.AllocateViewId(), 2002);
    // 0 is the answer for a refused allocation, so it cannot serve as a view id.
    EXPECT_EQ(b.AllocateRoomViewId(), 0);
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "only the master client can allocate a room view id"));
    EXPECT_EQ(a.AllocateRoomViewId(), 999);
    // B has to hear of 999 before A goes. Without that wait B could become master and hand out 999
    // a second time.
    Settle();
    // The next master goes on below what the first one handed out.
    ASSERT_TRUE(a.LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return b.IsMasterClient(); }));
    EXPECT_EQ(b.AllocateRoomViewId(), 998);
    // Becoming master leaves B's own count alone: after 2001 and 2002 comes 2003.
    EXPECT_EQ(b.AllocateViewId(), 2003);
}

TEST_F(RoomObjects, OfflineModeRunsTheSameApiInALocalRoom) {
    RoomClient client;
    int connected = 0, joined = 0, left = 0;
    client.OnConnected.Add([&] { ++connected; });
    client.OnJoinedRoom.Add([&] { ++joined; });
    client.OnLeftRoom.Add([&] { ++left; });
    // Named before going offline, as after a lost server: the local room knows the name.
    client.SetNickname("Ann");
    client.SetOfflineMode(true);
    // Offline events are checked after a step of the world, the local counterpart of pumping.
    world.Step();
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(client.IsConnectedAndReady());
    ASSERT_TRUE(client.JoinOrCreateRoom("Local Room"));
    world.Step();
    ASSERT_EQ(joined, 1);
    EXPECT_EQ(client.RoomName(), "Local Room");
    EXPECT_EQ(client.LocalActorNumber(), 1);
    EXPECT_TRUE(client.IsMasterClient());
    ASSERT_NE(client.LocalMember(), nullptr);
    EXPECT_EQ(client.LocalMember()->nickname, "Ann");

    SceneObject* made = client.Instantiate("Puck", Vector3(), Quaternion::Identity());
    ASSERT_NE(made, nullptr);
    NetworkView* view = made->GetComponent<NetworkView>();
    std::vector<int> calls;
    view->AddCallHandler("Note", *made, [&](std::int32_t v) { calls.push_back(v); });
    view->Call("Note", CallTarget::All, 1);
    view->Call("Note", CallTarget::Others, 2);
    view->Call("Note", CallTarget::MasterClient, 3);
    view->Call("Note", CallTarget::AllViaServer, 4);
    // Checked before the step. All and MasterClient run at once on the sole member, who is master;
    // Others reaches nobody; AllViaServer is still waiting, as it would for a server, and adds its
    // 4 in the next step.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    int events = 0;
    // Adds up the codes, so the sum tells which events came: 3 for the first alone, 4 for the
    // second alone, 7 for both.
    client.OnRoomEvent.Add([&](const RoomEvent& e) { events += e.code; });
    client.RaiseEvent(3, Value("x"), EventReceivers::All, EventCache::AddToRoomCache);
    client.RaiseEvent(4, Value("y"));
    EXPECT_EQ(client.AllocateRoomViewId(), 999);
    world.Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    // The first event was sent to All and comes back to the sender. The second went to the default
    // receivers, which do not include the sender.
    EXPECT_EQ(events, 3);
    EXPECT_TRUE(view->IsMine());

    // Leaving offline mode leaves the room and the client is disconnected afterwards.
    client.SetOfflineMode(false);
    world.Step();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(client.InRoom());
    EXPECT_FALSE(client.IsConnected());
    // The object outlives the room, as its removal is left to the application. It is destroyed
    // while client still exists, since its view refers to the client.
    Zyvo::Engine::Object::Destroy(made);
    world.Step();
}
