/*
 * Runs several RoomClient objects against a server and checks who is in a room, who is master,
 * what state members share and how a lost or refused connection is reported. The rooms' actor
 * numbers follow the order of joining, so the order of the Join calls decides the literal numbers
 * in the expectations. Requests take effect when messages arrive: a test attaches its handlers,
 * makes the request, pumps until a condition holds and then checks the rest. Where a client is
 * built by hand instead of through the fixture, the test services it in a loop of its own.
 */
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Platform::Room;
using namespace Zyvo::Platform::Room::Testing;

using RoomMembership = RoomFixture;

TEST_F(RoomMembership, MembersGetActorNumbersTheCreatorIsMasterAndEveryoneSeesTheList) {
    int created = 0, entered = 0;
    // Connect and not Join: the handlers must be attached before the room is created, or
    // OnCreatedRoom would fire with nobody counting.
    RoomClient& a = Connect("Ann");
    a.OnCreatedRoom.Add([&] { ++created; });
    // Ann's own entry is not reported here, so two joins bring entered to exactly 2, which the
    // pump below waits for.
    a.OnMemberEntered.Add([&](const RoomMember& m) {
        ++entered;
        EXPECT_FALSE(m.isLocal);
    });
    ASSERT_TRUE(a.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return a.InRoom(); }));
    RoomClient& b = Join("Bob");
    RoomClient& c = Join("Cy");
    ASSERT_TRUE(PumpUntil([&] { return entered == 2 && a.Members().size() == 3; }));

    EXPECT_EQ(created, 1);
    EXPECT_EQ(a.LocalActorNumber(), 1);
    EXPECT_EQ(b.LocalActorNumber(), 2);
    EXPECT_EQ(c.LocalActorNumber(), 3);
    // All three clients hold their own copy of the room, so the same answers are asked of each.
    // The size is an ASSERT because the FindMember results after it are dereferenced without a
    // check.
    for (RoomClient* client : {&a, &b, &c}) {
        EXPECT_EQ(client->RoomName(), "R");
        EXPECT_EQ(client->MasterActorNumber(), 1);
        ASSERT_EQ(client->Members().size(), 3u);
        EXPECT_EQ(client->FindMember(1)->nickname, "Ann");
        EXPECT_EQ(client->FindMember(2)->nickname, "Bob");
        EXPECT_EQ(client->FindMember(3)->nickname, "Cy");
        EXPECT_TRUE(client->LocalMember()->isLocal);
    }
    EXPECT_TRUE(a.IsMasterClient());
    EXPECT_FALSE(b.IsMasterClient());

    b.SetNickname("Bobby");
    // The new nickname reaches Ann and Cy by message, each at its own time, so both copies are
    // awaited.
    ASSERT_TRUE(PumpUntil(
        [&] { return a.FindMember(2)->nickname == "Bobby" && c.FindMember(2)->nickname == "Bobby"; }));
}

TEST_F(RoomMembership, TheMasterRoleMovesToTheLowestActorWhenTheMasterLeavesAndOnlyTheMasterHandsItOn) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    RoomClient& c = Join("Cy");
    // Keeps the changes in order, so a missing or doubled notification shows up as a different
    // list.
    std::vector<int> seenByC;
    c.OnMasterChanged.Add([&](const RoomMember& m) { seenByC.push_back(m.actorNumber); });
    int leftSeen = 0;
    c.OnMemberLeft.Add([&](const RoomMember& m) {
        // The member passed in still carries the number and nickname of the one who left.
        EXPECT_EQ(m.actorNumber, 1);
        EXPECT_EQ(m.nickname, "Ann");
        ++leftSeen;
    });

    int leftA = 0;
    a.OnLeftRoom.Add([&] { ++leftA; });
    ASSERT_TRUE(a.LeaveRoom());
    // The clients learn of the leave over separate connections, so Ann being out says nothing
    // about the other two. Of the actors left, 2 and 3, the lowest is 2.
    ASSERT_TRUE(PumpUntil([&] { return !a.InRoom() && b.IsMasterClient() && c.MasterActorNumber() == 2; }));
    EXPECT_EQ(leftA, 1);
    EXPECT_EQ(leftSeen, 1);
    EXPECT_EQ(seenByC, std::vector<int>{2});
    EXPECT_EQ(c.Members().size(), 2u);

    // A member that is not master cannot take the role.
    EXPECT_FALSE(c.SetMasterClient(3));
    // No pump comes before this check: the refusal is complete when SetMasterClient returns, as
    // false plus a console error.
    EXPECT_TRUE(world.Console().Contains(Zyvo::Engine::LogType::Error,
                                         "only the master client can hand the role on"));
    ASSERT_TRUE(b.SetMasterClient(3));
    ASSERT_TRUE(PumpUntil([&] { return c.IsMasterClient() && b.MasterActorNumber() == 3; }));
    // The refused attempt left no entry; the list grew from {2} to {2, 3} by Bob's call alone.
    EXPECT_EQ(seenByC, (std::vector<int>{2, 3}));

    // A later joiner gets a fresh actor number; numbers are never reused.
    RoomClient& d = Join("Dee");
    EXPECT_EQ(d.LocalActorNumber(), 4);
    EXPECT_EQ(d.MasterActorNumber(), 3);
}

TEST_F(RoomMembership, RoomsAreIndependentAndAFullRoomRefusesTheJoin) {
    RoomOptions two;
    // The limit is given by the join that creates the room. Bob and Cy pass no options for Small,
    // yet the limit holds for them.
    two.maxMembers = 2;
    RoomClient& a = Join("Ann", "Small", two);
    Join("Bob", "Small");
    RoomClient& other = Join("Oz", "Other");
    // Numbers are counted per room: Oz is the third client on the server but the first in Other.
    EXPECT_EQ(other.LocalActorNumber(), 1);
    EXPECT_TRUE(other.IsMasterClient());
    EXPECT_EQ(a.Members().size(), 2u);

    RoomClient& c = Connect("Cy");
    std::string reason;
    c.OnJoinRoomFailed.Add([&](int code, const std::string& message) {
        EXPECT_EQ(code, ErrorCode::RoomFull);
        // The text doubles as the signal that the failure arrived, so the pump below needs a
        // message that is not empty.
        reason = message;
    });
    ASSERT_TRUE(c.JoinOrCreateRoom("Small"));
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); }));
    EXPECT_FALSE(c.InRoom());
    // A refused join does not cost the connection; Cy is outside a room but can make another
    // request.
    EXPECT_TRUE(c.IsConnectedAndReady());
    EXPECT_EQ(server.RoomCount(), 2u);
}

TEST_F(RoomMembership, PropertiesOfTheRoomAndOfMembersReachEveryoneAndLaterJoiners) {
    RoomClient& a = Join("Ann");
    RoomClient& b = Join("Bob");
    Properties seen;
    // Each call overwrites seen, so it has to be checked before the next change to the room's
    // properties is pumped.
    b.OnRoomPropertiesChanged.Add([&](const Properties& changed) { seen = changed; });
    ASSERT_TRUE(a.SetRoomProperties({{"stage", Value(std::int32_t{3})}, {"name", Value("demo")}}));
    ASSERT_TRUE(a.SetLocalProperties({{"role", Value("Teacher")}}));
    ASSERT_TRUE(PumpUntil(
        [&] { return b.RoomProperties().size() == 2 && b.FindMember(1)->properties.contains("role"); }));
    EXPECT_EQ(seen.at("stage"), Value(std::int32_t{3}));
    // An empty Value removes the key: {stage, name} becomes {stage}, and the size goes from 2 to
    // 1.
    ASSERT_TRUE(a.SetRoomProperties({{"name", Value()}}));
    RoomClient& c = Join("Cy");
    ASSERT_TRUE(PumpUntil([&] { return b.RoomProperties().size() == 1; }));
    // Cy joined after the removal was requested and gets the resulting state, not the history of
    // changes.
    EXPECT_EQ(c.RoomProperties().size(), 1u);
    EXPECT_EQ(c.RoomProperties().at("stage"), Value(std::int32_t{3}));
    EXPECT_EQ(c.FindMember(1)->properties.at("role"), Value("Teacher"));
}

TEST_F(RoomMembership, ALostServerIsReportedAsADisconnectWithItsCause) {
    RoomClient& a = Join("Ann");
    std::vector<DisconnectCause> causes;
    int left = 0;
    a.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(cause); });
    a.OnLeftRoom.Add([&] { ++left; });
    server.Stop();
    ASSERT_TRUE(PumpUntil([&] { return !causes.empty(); }));
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ConnectionLost});
    // Losing the server does not count as leaving, so OnLeftRoom stays silent and cleanup for this
    // case belongs in OnDisconnected.
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(a.InRoom());
    EXPECT_FALSE(a.IsConnected());

    RoomClient b;
    ConnectionSettings settings;
    settings.port = 1;  // nothing listens there
    std::vector<DisconnectCause> bCauses;
    b.OnDisconnected.Add([&](DisconnectCause cause) { bCauses.push_back(cause); });
    // Connect succeeds although nothing listens: it starts the attempt, and the failure arrives
    // later through OnDisconnected.
    ASSERT_TRUE(b.Connect(settings));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // This client was built outside the fixture, so the test services it itself. The deadline of
    // 60 s turns a missing event into a failed comparison with an empty list instead of a hang.
    while (bCauses.empty() && std::chrono::steady_clock::now() < end) {
        b.WaitForIncoming(std::chrono::milliseconds(50));
        b.Service();
    }
    EXPECT_EQ(bCauses, std::vector<DisconnectCause>{DisconnectCause::ConnectFailed});
}

TEST(RoomServerAccess, AServerForAnotherApplicationTurnsTheClientAway) {
    RoomServerOptions options;
    options.applicationId = "zyvo";
    RoomServer server(options);
    server.Start();
    RoomClient client;
    ConnectionSettings settings;
    settings.port = server.Port();
    // The server is reachable and answers, so the mismatch of ids must give Refused, not the
    // ConnectFailed of a port where nothing listens.
    settings.applicationId = "other";
    std::vector<DisconnectCause> causes;
    client.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(cause); });
    ASSERT_TRUE(client.Connect(settings));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (causes.empty() && std::chrono::steady_clock::now() < end) {
        client.WaitForIncoming(std::chrono::milliseconds(50));
        client.Service();
    }
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::Refused});
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(RoomMembership, TheRoomClockFollowsTheServerAndTheRoundTripIsMeasured) {
    RoomClient& a = Join("Ann");
    // A few pings go back and forth.
    ASSERT_TRUE(
        PumpUntil([&] { return a.RoundTripTimeMs() >= 0 && std::abs(a.Time() - server.Time()) < 0.05; }));
    // The client's clock is read before the server's. Time moves on between the two reads, so the
    // client may be ahead by at most the 0.05 s the pump accepted.
    double before = a.Time();
    EXPECT_GE(server.Time() + 0.05, before);
    EXPECT_LT(a.RoundTripTimeMs(), 1000);
}
