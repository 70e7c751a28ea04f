#include <gtest/gtest.h>

#include "simulation/connectivity/comm/BaseCommClient.hpp"
#include "simulation/connectivity/comm/BaseCommServer.hpp"
#include "simulation/connectivity/tests/CommTestSupport.hpp"

using namespace Zyvo::Util::Comm;
using namespace Zyvo::Test::Comm;

namespace {
class TcpTest : public ::testing::Test {
protected:
    void SetUp() override {
        port = FreePort();
        server.SetPort(port);
        server.StatusChanged.Add(
            [this](BaseCommServer&, const std::string& s) { serverSeen.Add("status " + s); });
        server.ServerConnected.Add([this](BaseCommServer&, const IPEndPoint& peer) {
            serverSeen.Add(peer.Address == "127.0.0.1" ? "connected" : "connected elsewhere");
        });
        server.DataReceived.Add([this](BaseCommServer&, const std::vector<std::uint8_t>& bytes, int count) {
            EXPECT_EQ(bytes.size(), static_cast<std::size_t>(count));
            serverData.Append(bytes);
        });
        client.SetIpString("127.0.0.1");
        client.SetPort(port);
        client.ClientStatusChanged.Add(
            [this](BaseCommClient&, const std::string& s) { clientSeen.Add("status " + s); });
        client.ClientConnected.Add([this](BaseCommClient&) { clientSeen.Add("connected"); });
        client.DataReceived.Add([this](BaseCommClient& c, const std::vector<std::uint8_t>& bytes, int) {
            EXPECT_EQ(c.LastReadData(), std::string(bytes.begin(), bytes.end()));
            clientData.Append(bytes);
        });
    }
    void Connect() {
        server.StartListening();
        ASSERT_EQ(server.Status(), "Listening");
        client.InitiateConnection();
        ASSERT_TRUE(clientSeen.WaitFor("status Connected"));
        ASSERT_TRUE(serverSeen.WaitFor("status Connected"));
    }

    // Handlers write to these until the endpoints below are gone.
    ScopedLog log;
    int port = 0;
    Seen serverSeen;
    Seen clientSeen;
    Received serverData;
    Received clientData;
    BaseCommServer server;
    BaseCommClient client;
};
}  // namespace

TEST_F(TcpTest, FramedTextBothWays) {
    Connect();
    EXPECT_EQ(clientSeen.Entries(), (std::vector<std::string>{"connected", "status Connected"}));
    EXPECT_TRUE(serverSeen.Has("connected"));
    EXPECT_TRUE(client.Connected());
    EXPECT_TRUE(server.Connected());

    client.SetSendWithSTXETX(true);
    client.Send(std::string("A"));
    client.Send(
        std::string("\x02"
                    "BC\x03"));
    client.Send(std::string(""));
    client.Send(std::string("\xC3\xA9"));
    ASSERT_TRUE(serverData.WaitForSize(12));
    EXPECT_EQ(serverData.Take(), std::string("\x02"
                                             "A\x03\x02"
                                             "BC\x03\x02\x03\x02?\x03"));
    client.SetSendWithSTXETX(false);
    client.Send(std::vector<std::uint8_t>{1, 2});
    ASSERT_TRUE(serverData.WaitForSize(2));
    EXPECT_EQ(serverData.Take(), std::string("\x01\x02"));

    server.Send(std::string("hello"));
    ASSERT_TRUE(clientData.WaitForSize(5));
    EXPECT_EQ(clientData.Take(), "hello");
    EXPECT_FALSE(log->HasPrefix("ErrorLog"));
}

TEST_F(TcpTest, APeerThatClosesIsNoticedAndTheServerListensAgain) {
    Connect();
    client.Disconnect();
    EXPECT_EQ(client.Status(), "Disconnected");
    EXPECT_FALSE(client.Connected());
    ASSERT_TRUE(serverSeen.WaitFor("status Listening", 2));
    EXPECT_TRUE(serverSeen.Has("status Disconnected"));
    EXPECT_TRUE(log->HasPrefix("ErrorLog: basecomm server could no longer read data "));

    // The next peer is served.
    client.InitiateConnection();
    ASSERT_TRUE(serverSeen.WaitFor("status Connected", 2));
    ASSERT_TRUE(clientSeen.WaitFor("status Connected", 2));
    client.Send(std::string("again"));
    ASSERT_TRUE(serverData.WaitForSize(5));
    EXPECT_EQ(serverData.Take(), "again");

    // And the client notices a server that goes away.
    server.Disconnect();
    ASSERT_TRUE(clientSeen.WaitFor("status Disconnected", 2));
    EXPECT_TRUE(log->HasPrefix("ErrorLog: basecomm client could no longer read data "));
    EXPECT_EQ(server.Status(), "Disconnected");
}

TEST_F(TcpTest, APlainDisconnectStaysDownUntilListeningAgain) {
    Connect();
    server.Disconnect();
    EXPECT_EQ(server.Status(), "Disconnected");
    EXPECT_FALSE(server.Connected());
    ASSERT_TRUE(clientSeen.WaitFor("status Disconnected"));
    EXPECT_EQ(server.Status(), "Disconnected");
    server.Send(std::string("nobody"));

    server.StartListening();
    EXPECT_EQ(server.Status(), "Listening");
    client.InitiateConnection();
    ASSERT_TRUE(serverSeen.WaitFor("status Connected", 2));

    server.DisconnectAndReEstablish();
    EXPECT_EQ(server.Status(), "Listening");
}

TEST_F(TcpTest, ASecondPeerWaitsUnserved) {
    Connect();
    Seen secondSeen;
    BaseCommClient second;
    second.ClientStatusChanged.Add([&](BaseCommClient&, const std::string& s) { secondSeen.Add(s); });
    second.SetIpString("127.0.0.1");
    second.SetPort(port);
    second.InitiateConnection();
    // The connection is made by the system's backlog, but the server never takes it.
    ASSERT_TRUE(secondSeen.WaitFor("Connected"));
    second.Send(std::string("ignored"));
    client.Send(std::string("served"));
    ASSERT_TRUE(serverData.WaitForSize(6));
    EXPECT_EQ(serverData.Take(), "served");
    EXPECT_EQ(serverSeen.Count("connected"), 1u);
}

TEST_F(TcpTest, ClientEdges) {
    Seen idleSeen;
    BaseCommClient idle;
    idle.ClientStatusChanged.Add([&](BaseCommClient&, const std::string& s) { idleSeen.Add(s); });
    idle.Send(std::string("nothing"));
    idle.InitiateConnection();
    EXPECT_TRUE(idleSeen.Entries().empty());
    EXPECT_EQ(idle.Status(), "");
    EXPECT_EQ(idle.Port(), 6012);
    EXPECT_FALSE(log->HasPrefix("ErrorLog"));
    idle.SetStatus("x");
    idle.SetStatus("x");
    EXPECT_EQ(idleSeen.Entries(), (std::vector<std::string>{"x"}));

    // Nobody listens on the port.
    client.InitiateConnection();
    ASSERT_TRUE(clientSeen.WaitFor("status FailedConnection"));
    EXPECT_FALSE(client.Connected());

    Connect();
    client.SetPort(port);
    EXPECT_TRUE(client.Connected());
    client.SetPort(FreePort());
    EXPECT_EQ(client.Status(), "Disconnected");
    EXPECT_FALSE(client.Connected());
}

TEST_F(TcpTest, ListenerFailures) {
    server.SetIPAddressString("no.such.host.invalid");
    server.StartListening();
    EXPECT_EQ(server.Status(), "FailedConnection");
    EXPECT_TRUE(log->HasPrefix("ErrorLog: Could not connect "));

    BaseCommServer first;
    first.SetPort(port);
    first.StartListening();
    server.SetIPAddressString("127.0.0.1");
    server.StartListening();
    EXPECT_EQ(server.Status(), "FailedConnection");
    EXPECT_EQ(server.IPAddressString(), "127.0.0.1");
    EXPECT_EQ(BaseCommServer().IPAddressString(), "127.0.0.1");
}

TEST_F(TcpTest, APeerThatConnectsAgainAtOnceIsServed) {
    server.StartListening();
    // Each peer closes and the next connects at once, while the server may still be ending the one before.
    for (int i = 0; i < 20; ++i) {
        TcpPeer peer(port);
        std::string text = "peer " + std::to_string(i);
        peer.Send(text);
        ASSERT_TRUE(serverData.WaitForSize(text.size())) << i;
        EXPECT_EQ(serverData.Take(), text);
    }
    EXPECT_EQ(serverSeen.Count("connected"), 20u);
}

TEST_F(TcpTest, APeerThatDoesNotReadIsDroppedAndTheServerWaitsForTheNext) {
    server.SetMaxQueuedBytes(1u << 20);
    server.StartListening();
    {
        TcpPeer slow(port, 4096);
        ASSERT_TRUE(serverSeen.WaitFor("status Connected"));
        const std::vector<std::uint8_t> block(512 * 1024, 'x');
        for (int sends = 0;
             !log->HasPrefix("ErrorLog: basecomm server could no longer send data the peer has not taken");
             ++sends) {
            ASSERT_LT(sends, 256) << "the slow peer was never dropped";
            server.Send(block);
        }
        ASSERT_TRUE(serverSeen.WaitFor("status Listening", 2));
        EXPECT_TRUE(slow.Closed());
    }
    Connect();
    client.Send(std::string("next"));
    ASSERT_TRUE(serverData.WaitForSize(4));
    EXPECT_EQ(serverData.Take(), "next");
}
