/*
 * Exercises a UDP server and a UDP client over real sockets. The server works on a thread of its
 * own, so the tests wait for recorded status, data and log texts instead of reading results at
 * once. The client's receive blocks its caller, so there the datagram is sent from a second
 * thread. Waiting for a given number of occurrences separates a new event from an identical
 * earlier one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "simulation/connectivity/comm/BaseCommUdpClient.hpp"
#include "simulation/connectivity/comm/BaseCommUdpServer.hpp"
#include "simulation/connectivity/tests/CommTestSupport.hpp"

using namespace Zyvo::Util::Comm;
using namespace Zyvo::Test::Comm;
using Bytes = std::vector<std::uint8_t>;

namespace {
class UdpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        port = FreePort(true);
        server.SetPort(port);
        server.StatusChanged.Add(
            [this](BaseCommUdpServer&, const std::string& s) { seen.Add("status " + s); });
        server.DataReceived.Add([this](const IPEndPoint& from, const Bytes& bytes, int count) {
            // Only the first count bytes are taken as the datagram, so the text doesn't depend on
            // the size of the buffer passed along.
            seen.Add("from " + from.ToString() + " " + std::string(bytes.begin(), bytes.begin() + count));
        });
    }

    ScopedLog log;
    Seen seen;
    int port = 0;
    // Declared last and so destroyed first: its handlers write to seen, which must outlive the
    // server.
    BaseCommUdpServer server;
};
}  // namespace

TEST_F(UdpServerTest, WithoutAnAddressBeginning192ItFails) {
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(BaseCommUdpServer().Port(), 3001);
    // Neither address begins with 192 and no explicit address is set, so the server has nothing to
    // bind to and reports FailedConnection.
    server.SetAddressLister([] { return std::vector<std::string>{"127.0.0.1", "10.0.0.2"}; });
    server.StartListening();
    EXPECT_TRUE(log->seen.Has("Log: Started UdpServer's UDP Receiver Thread!\n"));
    ASSERT_TRUE(seen.WaitFor("status FailedConnection"));
    // A listing that fails is logged and changes nothing.
    BaseCommUdpServer other;
    other.SetAddressLister([]() -> std::vector<std::string> { throw std::runtime_error("no interfaces"); });
    other.StartListening();
    ASSERT_TRUE(log->seen.WaitFor("ErrorLog: basecomm udp server could not find localhost no interfaces"));
    EXPECT_EQ(other.Status(), "");
}

TEST_F(UdpServerTest, DatagramsAndAnswersToTheLastSender) {
    // An explicitly set address takes precedence over the lister.
    server.SetIPAddressString("127.0.0.1");
    server.SetAddressLister([] { return std::vector<std::string>{"192.168.99.99"}; });  // never chosen
    testing::internal::CaptureStdout();
    server.Send(Bytes{1}, std::nullopt);  // no socket yet: nothing
    server.StartListening();
    ASSERT_TRUE(seen.WaitFor("status Connected"));
    ASSERT_TRUE(log->seen.WaitFor("Log: UdpClient is connected through UDP."));
    // The socket is open now, but no address is given and no datagram has arrived to answer, so
    // the send is logged as an error.
    server.Send(Bytes{1}, std::nullopt);
    EXPECT_TRUE(log->HasPrefix("ErrorLog: in basecomserver send"));

    UdpPeer peer;
    IPEndPoint self = peer.Local();
    std::string big(3000, 'x');
    peer.SendTo("hi", port);
    ASSERT_TRUE(seen.WaitFor("from " + self.ToString() + " hi"));
    // A 3000-byte datagram has to arrive whole in a single event, not in pieces.
    peer.SendTo(big, port);
    ASSERT_TRUE(seen.WaitFor("from " + self.ToString() + " " + big));
    EXPECT_EQ(server.LastEndPoint(), self);

    server.Send(Bytes{'o', 'k'}, std::nullopt);
    auto answer = peer.Receive();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->first, "ok");
    // The answer leaves from the listening port, so the peer sees the same port it sent to.
    EXPECT_EQ(answer->second, port);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(UdpServerTest, DisconnectStaysDownUntilListeningAgain) {
    server.SetIPAddressString("127.0.0.1");
    server.StartListening();
    ASSERT_TRUE(seen.WaitFor("status Connected"));
    server.Disconnect();
    EXPECT_EQ(server.Status(), "Disconnected");
    // After a plain Disconnect this must not bring the server back.
    server.DisconnectAndReEstablish();
    EXPECT_EQ(server.Status(), "Disconnected");
    // Listening again clears the plain disconnect, so re-establishing restarts.
    server.StartListening();
    // Events accumulate over the test, so the second start has to wait for the second "Connected"
    // and the restart for the third.
    ASSERT_TRUE(seen.WaitFor("status Connected", 2));
    server.DisconnectAndReEstablish();
    ASSERT_TRUE(seen.WaitFor("status Connected", 3));
    EXPECT_FALSE(seen.Has("status FailedConnection"));
}

TEST(UdpClientTest, OneDatagramPerReceive) {
    ScopedLog log;
    int port = FreePort(true);
    Received data;
    BaseCommUdpClient client;
    client.SetPort(port);
    client.DataReceived.Add([&](BaseCommUdpClient&, const Bytes& bytes, int) { data.Append(bytes); });
    UdpPeer sender;

    for (const char* text : {"first", "second"}) {
        std::string message = text;
        // The socket is bound before the wait is announced, so the datagram waits for the receive.
        std::thread later([&] {
            // The log is kept across both passes; waiting for a second announcement stops the
            // first one from releasing the second datagram early.
            ASSERT_TRUE(log->seen.WaitFor("ErrorLog: listening for messages", message == "first" ? 1 : 2));
            sender.SendTo(message, port);
        });
        client.ReceiveMessages();
        // The thread uses message by reference, so it has to finish before this pass of the loop
        // ends.
        later.join();
        EXPECT_EQ(data.Take(), message);
        EXPECT_TRUE(log->seen.Has("ErrorLog: Received: " + message));
    }
    client.Send(std::string("nothing"));
    client.Disconnect();
    EXPECT_EQ(client.Status(), "Disconnected");
}
