/*
 * Runs a TCP server for many clients against real peers on the local machine, after checking on
 * its own how a received chunk is split into texts. The fixture turns each server event into a
 * line in a shared list. A test acts through a peer or the server and then waits for the matching
 * line, since a peer's action reaches the server only after a while. Client ids count up from 0 in
 * order of acceptance, so the tests wait for one connection before they rely on its number.
 */
#include <gtest/gtest.h>

#include <future>

#include "simulation/connectivity/comm/MultiClientCommServer.hpp"
#include "simulation/connectivity/tests/CommTestSupport.hpp"

using namespace Zyvo::Util::Comm;
using namespace Zyvo::Test::Comm;
using Bytes = std::vector<std::uint8_t>;

TEST(MultiClientTextsTest, FramesOfAChunk) {
    // Chunks that start with 0x02 give the texts between 0x02 and 0x03. A second 0x02 starts the
    // text again, so "A" is lost in the third case, and bytes outside a frame are dropped. Empty
    // frames give no text, but a chunk that yields none at all comes back whole, as does one that
    // starts with another byte. The byte 0xC3 becomes "?". One literal is written in two parts
    // because "\x02A" would be read as a single hex escape.
    struct Case {
        Bytes chunk;
        std::vector<std::string> texts;
    } cases[] = {
        {{0x02, 'A', 'B', 0x03, 0x02, 'C', 0x03}, {"AB", "C"}},
        {{0x02, 0x03, 0x02, 'X', 0x03}, {"X"}},
        {{0x02, 'A', 0x02, 'B', 0x03}, {"B"}},
        {{0x02, 'A', 0x03, 'B', 0x03}, {"A"}},
        {{'x', 0x02, 'A', 0x03},
         {std::string("x\x02"
                      "A\x03")}},
        {{0x02, 0x03}, {std::string("\x02\x03")}},
        {{0x02, 0xC3, 0x03}, {"?"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiClientCommServer::Texts(c.chunk), c.texts);
}

namespace {
class MultiClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        port = FreePort();
        server.SetPort(port);
        // The handlers are added before listening starts, so no connection can go unrecorded.
        server.OnClientConnected.Add(
            [this](MultiClientCommServer&, std::int64_t id) { seen.Add("connected " + std::to_string(id)); });
        server.OnClientDisconnected.Add([this](MultiClientCommServer&, std::int64_t id) {
            seen.Add("disconnected " + std::to_string(id));
        });
        server.OnDataReceived.Add([this](const Bytes& bytes, std::int64_t id) {
            seen.Add("data " + std::to_string(id) + " " + std::to_string(bytes.size()));
        });
        server.OnTextMessageReceived.Add([this](const std::string& text, std::int64_t id) {
            seen.Add("text " + std::to_string(id) + " " + text);
        });
        server.OnStatusChanged.Add(
            [this](MultiClientCommServer&, const std::string& s) { seen.Add("status " + s); });
        server.StartListening();
    }
    std::unique_ptr<TcpPeer> Peer() { return std::make_unique<TcpPeer>(port); }

    ScopedLog log;
    // Declared before the server and so destroyed after it: a handler that runs while the server
    // is being destroyed still finds the list.
    Seen seen;
    int port = 0;
    MultiClientCommServer server;
};
}  // namespace

TEST_F(MultiClientTest, PeersWithIdsDataTextsAndSends) {
    EXPECT_EQ(server.Status(), "Listening");
    auto first = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 0"));
    auto second = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 1"));
    EXPECT_TRUE(server.Connected());
    EXPECT_EQ(server.ClientCount(), 2u);
    EXPECT_EQ(server.ClientIp(1)->Address, "127.0.0.1");
    // Comparing with the peer's own local port shows that id 1 belongs to this very connection.
    EXPECT_EQ(server.ClientIp(1)->Port, second->Local().Port);

    const Bytes chunk{0x02, 'A', 'B', 0x03, 0x02, 'C', 0x03};
    second->Send(chunk);
    // "C" is the last text of the chunk, so once it is there the earlier entries are in the list
    // as well.
    ASSERT_TRUE(seen.WaitFor("text 1 C"));
    auto entries = seen.Entries();
    auto data = std::find(entries.begin(), entries.end(), "data 1 7");
    ASSERT_NE(data, entries.end());
    // The data event for the whole 7-byte chunk comes first, directly followed by its first text.
    EXPECT_EQ(*(data + 1), "text 1 AB");

    testing::internal::CaptureStdout();
    // Sending a string to one client frames it, so "hi" arrives as four bytes. For the unknown
    // client 7 the result is false, though the console and log lines are still written.
    EXPECT_TRUE(server.Send(std::string("hi"), 0));
    EXPECT_FALSE(server.Send(std::string("nobody"), 7));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Sending tesx: hi\nSending tesx: nobody\n");
    EXPECT_TRUE(log->seen.Has("Log: CommServerSend will send nobody"));
    EXPECT_EQ(first->Read(4), "\x02hi\x03");
    // The frame is added without looking for an existing one, so three bytes become five.
    EXPECT_TRUE(server.SendWithSTXETX("\x02x\x03", 1));
    EXPECT_EQ(second->Read(5), "\x02\x02x\x03\x03");
    // A broadcast string goes out unframed, as just three bytes.
    EXPECT_TRUE(server.BroadCast(std::string("all")));
    EXPECT_EQ(first->Read(3), "all");
    EXPECT_EQ(second->Read(3), "all");

    // A peer that closes is removed with an event; ids are not given twice.
    first.reset();
    ASSERT_TRUE(seen.WaitFor("disconnected 0"));
    EXPECT_EQ(server.ClientCount(), 1u);
    auto third = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 2"));
    EXPECT_FALSE(server.ClientIp(0).has_value());

    // A disconnect made by the server raises no event per client, unlike a peer that closes. With
    // no client left, a broadcast returns false.
    server.Disconnect();
    EXPECT_EQ(server.Status(), "Disconnected");
    EXPECT_EQ(server.ClientCount(), 0u);
    EXPECT_FALSE(server.Connected());
    EXPECT_FALSE(seen.Has("disconnected 1"));
    EXPECT_FALSE(seen.Has("disconnected 2"));
    EXPECT_FALSE(server.BroadCast(Bytes{1}));
    EXPECT_TRUE(third->Closed());
}

TEST_F(MultiClientTest, ReEstablishAndListenerFailures) {
    // Setting the port disconnected plainly: until a peer is accepted, re-establishing stays down.
    server.DisconnectAndReEstablish();
    EXPECT_EQ(server.Status(), "Disconnected");
    server.StartListening();
    auto peer = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 0"));
    // Now that a peer has been accepted, the same call drops it and listens again. Ids go on
    // counting, so the next peer is 1.
    server.DisconnectAndReEstablish();
    EXPECT_EQ(server.Status(), "Listening");
    EXPECT_EQ(server.ClientCount(), 0u);
    auto next = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 1"));

    // The port is already taken by the fixture's server. The failure shows in the status and the
    // log, not as an exception.
    MultiClientCommServer clash;
    clash.SetPort(port);
    clash.StartListening();
    EXPECT_EQ(clash.Status(), "FailedConnection");
    EXPECT_TRUE(log->HasPrefix("ErrorLog: Could not connect "));
    EXPECT_EQ(clash.IPAddressString(), "127.0.0.1");
}

TEST_F(MultiClientTest, AFailingHandlerDoesNotStopThePeer) {
    // This handler is added after the fixture's own. That "two" still arrives shows that the
    // exception from "one" did not end the reading.
    server.OnTextMessageReceived.Add(
        [](const std::string&, std::int64_t) { throw std::runtime_error("handler"); });
    auto peer = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 0"));
    peer->Send("one");
    ASSERT_TRUE(seen.WaitFor("text 0 one"));
    peer->Send("two");
    ASSERT_TRUE(seen.WaitFor("text 0 two"));
}

TEST_F(MultiClientTest, APeerThatDoesNotReadHoldsUpNobodyAndIsDroppedPastItsLimit) {
    server.SetMaxQueuedBytes(1u << 20);
    TcpPeer slow(port, 4096);  // never reads
    ASSERT_TRUE(seen.WaitFor("connected 0"));
    auto fast = Peer();
    ASSERT_TRUE(seen.WaitFor("connected 1"));
    // One block is half the limit of 1 MiB, so the first send fits even if nothing has drained.
    // The loop further down gives up before 256 blocks, about 128 MiB, so it cannot run on
    // forever.
    const Bytes block(512 * 1024, 'x');

    // The slow peer's bytes wait in its queue; the other peer is read and written meanwhile.
    ASSERT_TRUE(server.Send(block, 0));
    fast->Send("ping");
    ASSERT_TRUE(seen.WaitFor("text 1 ping"));
    ASSERT_TRUE(server.Send(std::string("pong"), 1));
    EXPECT_EQ(fast->Read(6), "\x02pong\x03");

    // Sends go on returning at once until the slow peer's queue would pass the limit; then it is dropped.
    int sends = 1;
    while (server.Send(block, 0)) ASSERT_LT(++sends, 256) << "the slow peer was never dropped";
    // Being dropped for a full queue raises the same event as a peer that closes.
    ASSERT_TRUE(seen.WaitFor("disconnected 0"));
    EXPECT_TRUE(log->HasPrefix("ErrorLog: MultiClientCommServer dropped client 0: it has not taken "));
    EXPECT_TRUE(slow.Closed());
    EXPECT_EQ(server.ClientCount(), 1u);
    EXPECT_TRUE(server.BroadCast(std::string("still")));
    EXPECT_EQ(fast->Read(5), "still");
}

TEST_F(MultiClientTest, DisconnectDoesNotWaitForAPeerThatDoesNotRead) {
    TcpPeer slow(port, 4096);
    ASSERT_TRUE(seen.WaitFor("connected 0"));
    const Bytes block(256 * 1024, 'x');
    // Twelve blocks make 3 MiB for a peer that takes nothing out.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(server.Send(block, 0));
    // Disconnect runs on a thread of its own so that the test can limit how long it waits for it.
    auto disconnect = std::async(std::launch::async, [this] { server.Disconnect(); });
    ASSERT_EQ(disconnect.wait_for(Patience), std::future_status::ready);
    EXPECT_EQ(server.Status(), "Disconnected");
    EXPECT_EQ(server.ClientCount(), 0u);
    EXPECT_FALSE(seen.Has("disconnected 0"));
    EXPECT_TRUE(slow.Closed());
}
