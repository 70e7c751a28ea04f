// A member whose connection drops keeps its place for the grace period and comes back as itself.
#include "engine/Assets.hpp"
#include "engine/Transform.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Platform::Room;
using namespace Zyvo::Platform::Room::Testing;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Vector3;

namespace {
// A networked marker that streams its position from its owner and counts the "Note" calls it gets.
class Marker : public NetworkBehaviour {
    ZYVO_COMPONENT(Marker, NetworkBehaviour)
public:
    void Awake() override {
        View()->AddCallHandler("Note", *this, [this](std::int32_t value) { notes.push_back(value); });
    }
    void OnSerializeView(ViewStream& stream, const DeliveryInfo&) override {
        if (stream.IsWriting()) {
            stream.Write(GetTransform().LocalPosition());
        } else {
            GetTransform().SetLocalPosition(stream.Read<Vector3>());
        }
    }
    std::vector<int> notes;
};

class RejoinFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        SceneObject& blueprint = SceneObject::CreateBlueprint("Marker");
        NetworkView& view = blueprint.AddComponent<NetworkView>();
        view.observedComponents.push_back(
            Zyvo::Engine::Ref<NetworkBehaviour>(&blueprint.AddComponent<Marker>()));
        Zyvo::Engine::Resources::Register("Blueprints/Marker", blueprint);
    }
    void TearDown() override { Zyvo::Engine::Resources::Remove("Blueprints/Marker"); }

    static std::vector<Marker*> MarkersOf(RoomClient& client) {
        std::vector<Marker*> found;
        for (Marker* m : Zyvo::Engine::Object::FindObjectsOfType<Marker>()) {
            if (&m->View()->Client() == &client) found.push_back(m);
        }
        return found;
    }
    static Marker* MarkerOf(RoomClient& client, int viewId) {
        NetworkView* view = client.FindView(viewId);
        return view ? view->GetSceneObject().GetComponent<Marker>() : nullptr;
    }
};
using RoomRejoin = RejoinFixture;
}  // namespace

TEST_F(RoomRejoin, ABlipKeepsTheMembersPlaceAndTheReconnectRejoinsAsTheSameMemberWithItsObjects) {
    BlipProxy proxy(server.Port());
    RoomClient& a = Join("A");
    RoomClient& b = Join("B", "R", {}, proxy.Port());
    int leftSeen = 0, enteredSeen = 0;
    a.OnMemberLeft.Add([&](const RoomMember&) { ++leftSeen; });
    a.OnMemberEntered.Add([&](const RoomMember&) { ++enteredSeen; });
    // B's things: an object it keeps, one it will destroy while away, a buffered call and a cached event.
    SceneObject* kept = b.Instantiate("Marker", Vector3(1, 0, 0), Quaternion::Identity());
    SceneObject* lost = b.Instantiate("Marker", Vector3(2, 0, 0), Quaternion::Identity());
    ASSERT_TRUE(kept && lost);
    ASSERT_TRUE(lost->GetComponent<NetworkView>()->Call("Note", CallTarget::AllBuffered, 7));
    ASSERT_TRUE(b.RaiseEvent(3, Value("Valve"), EventReceivers::Others, EventCache::AddToRoomCache));
    ASSERT_TRUE(PumpUntil([&] { return MarkersOf(a).size() == 2; }));

    std::vector<DisconnectCause> causes;
    b.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(cause); });
    proxy.Cut();
    ASSERT_TRUE(PumpUntil([&] { return !causes.empty(); }));
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ConnectionLost});
    EXPECT_TRUE(b.CanRejoin("R"));
    EXPECT_FALSE(b.CanRejoin("Other"));

    // Away: the application falls back to the offline room, drops one object and comes back.
    Zyvo::Engine::Object::Destroy(lost);
    b.SetOfflineMode(true);
    ASSERT_TRUE(PumpUntil([&] { return b.IsConnectedAndReady(); }));
    ASSERT_TRUE(b.JoinOrCreateRoom("Local Room"));
    ASSERT_TRUE(PumpUntil([&] { return b.InRoom(); }));
    b.SetOfflineMode(false);
    ASSERT_TRUE(PumpUntil([&] { return !b.IsConnected(); }));
    EXPECT_TRUE(b.CanRejoin("R"));

    std::size_t markersAtJoin = 0;
    b.OnJoinedRoom.Add([&] { markersAtJoin = MarkersOf(b).size(); });
    ConnectionSettings settings;
    settings.port = proxy.Port();
    ASSERT_TRUE(b.Connect(settings));
    ASSERT_TRUE(PumpUntil([&] { return b.IsConnectedAndReady(); }));
    ASSERT_TRUE(b.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return markersAtJoin > 0; }));
    EXPECT_TRUE(b.Rejoined());
    EXPECT_EQ(b.LocalActorNumber(), 2);
    EXPECT_EQ(markersAtJoin, 2u);  // OnJoinedRoom came after the replay
    EXPECT_FALSE(b.CanRejoin("R"));
    // The kept object is the same one; the lost one is back as B's own, with its buffered call.
    EXPECT_EQ(&MarkerOf(b, 2001)->GetSceneObject(), kept);
    Marker* back = MarkerOf(b, 2002);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsMine());
    EXPECT_EQ(back->notes, std::vector<int>{7});
    EXPECT_EQ(b.AllocateViewId(), 2003);

    // Nobody saw B go; B still owns and streams its objects.
    kept->GetTransform().SetLocalPosition(Vector3(5, 5, 5));
    ASSERT_TRUE(
        PumpUntil([&] { return MarkerOf(a, 2001)->GetTransform().LocalPosition() == Vector3(5, 5, 5); }));
    EXPECT_EQ(leftSeen, 0);
    EXPECT_EQ(enteredSeen, 0);
    EXPECT_EQ(a.Members().size(), 2u);

    // A later joiner gets everything B made.
    RoomClient& c = Connect("C");
    int valves = 0;
    c.OnRoomEvent.Add([&](const RoomEvent& e) { valves += e.code == 3; });
    ASSERT_TRUE(c.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return MarkersOf(c).size() == 2 && valves == 1; }));
    ASSERT_NE(MarkerOf(c, 2002), nullptr);
    EXPECT_EQ(MarkerOf(c, 2002)->notes, std::vector<int>{7});
    EXPECT_EQ(MarkerOf(c, 2001)->View()->OwnerActorNumber(), 2);
}

TEST_F(RoomRejoin, AMemberThatStaysAwayIsCleanedUpWhenTheGraceEndsAndTheMasterRoleMovesAtOnce) {
    RoomServerOptions options;
    options.roomLimits.rejoinGraceMs = 500;
    RoomServer shortGrace(options);
    shortGrace.Start();
    BlipProxy proxy(shortGrace.Port());
    RoomClient& b = Join("B", "R", {}, proxy.Port());
    RoomClient& a = Join("A", "R", {}, shortGrace.Port());
    ASSERT_TRUE(b.IsMasterClient());
    ASSERT_TRUE(b.Instantiate("Marker", Vector3(), Quaternion::Identity()));
    ASSERT_TRUE(PumpUntil([&] { return MarkersOf(a).size() == 1; }));
    std::size_t membersWhenMaster = 0;
    a.OnMasterChanged.Add([&](const RoomMember&) { membersWhenMaster = a.Members().size(); });

    proxy.Cut();
    ASSERT_TRUE(PumpUntil([&] { return a.IsMasterClient(); }));
    EXPECT_EQ(membersWhenMaster, 2u);  // the master's duties moved before B's place went
    ASSERT_TRUE(PumpUntil([&] { return a.Members().size() == 1 && MarkersOf(a).empty(); }));

    // Too late: B comes back as a new member.
    ASSERT_TRUE(PumpUntil([&] { return !b.IsConnected(); }));
    ConnectionSettings settings;
    settings.port = proxy.Port();
    ASSERT_TRUE(b.Connect(settings));
    ASSERT_TRUE(PumpUntil([&] { return b.IsConnectedAndReady(); }));
    ASSERT_TRUE(b.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return b.InRoom(); }));
    EXPECT_FALSE(b.Rejoined());
    EXPECT_EQ(b.LocalActorNumber(), 3);
}

TEST_F(RoomRejoin, ALeaveOrADisconnectAskedForEndsTheMembershipAtOnce) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    RoomClient& c = Join("C");
    int left = 0;
    a.OnMemberLeft.Add([&](const RoomMember&) { ++left; });
    b.Disconnect();
    EXPECT_FALSE(b.CanRejoin("R"));
    // Well within the default grace period of 30 s.
    ASSERT_TRUE(PumpUntil([&] { return left == 1; }, std::chrono::seconds(25)));
    ASSERT_TRUE(c.LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return left == 2; }, std::chrono::seconds(25)));
    EXPECT_FALSE(c.CanRejoin("R"));
}
