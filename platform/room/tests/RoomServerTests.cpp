// The server against connections that misbehave, and its rooms' lifetime.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"

using namespace Zyvo::Platform::Room;

namespace {
// A bare TCP connection to the server, for bytes no client would send.
class RawConnection {
public:
    // With connectNow false the socket exists but is not connected, so a test can set its
    // descriptors aside first and connect later.
    explicit RawConnection(std::uint16_t port, bool connectNow = true) : _port(port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // A read gives up after 10 s, so a server that neither answers nor closes makes a test
        // fail instead of hang.
        timeval timeout{10, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (connectNow) Connect();
    }
    ~RawConnection() { ::close(_fd); }
    // Needs no new file descriptor: the socket exists already.
    void Connect() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes the handshake for a listening socket, so this can be true before
        // the server has accepted the connection.
        connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void Write(const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        // One write may take just part of the bytes, so the loop goes on from done. An error ends
        // it quietly, because the server may close while bytes are still being sent; callers learn
        // the outcome by reading.
        while (done < bytes.size()) {
            ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void Say(Opcode op, const ValueArray& fields) { Write(*MakeFrame(op, fields)); }
    // Does not wait for the welcome. The caller reads it with Next, or lets Next skip it while
    // looking for another kind.
    void Hello() { Say(Opcode::Hello, {Value(""), Value("1"), Value("raw")}); }
    // The next frame of one of the kinds asked for (others are skipped); none once the server closed.
    std::optional<Frame> Next(std::initializer_list<Opcode> wanted) {
        // One read can bring several frames or a part of one. Complete frames are used up before
        // the socket is read again, and the assembler keeps the remainder for the next call.
        // Skipped frames are gone for later calls too.
        while (true) {
            while (auto frame = _frames.Next()) {
                if (std::find(wanted.begin(), wanted.end(), frame->op) != wanted.end()) return frame;
            }
            std::uint8_t buffer[65536];
            ssize_t n = ::read(_fd, buffer, sizeof buffer);
            // An end of stream, an error and the read timeout all end here, so an empty result
            // alone does not show that the server closed; ClosedByServer tells these apart.
            if (n <= 0) return std::nullopt;
            _frames.Append(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
        }
    }
    // True once the server has closed the connection (reads return 0).
    bool ClosedByServer() {
        // Bytes still arriving, such as an error frame, are thrown away until the stream ends. The
        // timeout or a read error gives a negative result and so false.
        std::uint8_t buffer[4096];
        while (true) {
            ssize_t n = ::read(_fd, buffer, sizeof buffer);
            if (n == 0) return true;
            if (n < 0) return false;
        }
    }
    bool connected = false;

private:
    std::uint16_t _port;
    int _fd = -1;
    FrameAssembler _frames{64u << 20};
};

// Joins a room with no rejoin ticket and no master-only rules.
ValueArray JoinFields(const std::string& room) {
    // The fields are matched by position, not by name, so a change in the layout of the join
    // request must be repeated here.
    return {Value(room),         Value(0),           Value(0), Value(true), Value(ValueDictionary{}),
            Value(ValueArray{}), Value(ByteArray{}), Value(0), Value("")};
}

// A client on the server, connected and ready.
struct Member {
    // Starts the connection without waiting for it; tests wait for IsConnectedAndReady themselves.
    // The handlers are attached before Connect so that an early refusal is recorded, and they
    // capture this, so a Member must stay where it was built.
    explicit Member(std::uint16_t port, RoomClient::Options options = {}) : client(options) {
        ConnectionSettings settings;
        settings.port = port;
        client.OnDisconnected.Add([this](DisconnectCause cause) { causes.push_back(cause); });
        client.OnRoomEvent.Add([this](const RoomEvent&) { ++events; });
        started = client.Connect(settings).has_value();
    }
    RoomClient client;
    std::vector<DisconnectCause> causes;
    int events = 0;
    bool started = false;
};

// Checks the condition until it holds or 60 s have passed. A client's state moves on when it is
// serviced, so the client under test is passed in; a second one has to be serviced inside the
// condition. The server runs by itself and needs no turn here.
bool WaitFor(const std::function<bool()>& condition, RoomClient* client = nullptr) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (client) {
            client->WaitForIncoming(std::chrono::milliseconds(5));
            client->Service();
        } else {
            // With no client to service, a client that is not connected provides the short pause
            // between two checks.
            RoomClient idle;
            idle.WaitForIncoming(std::chrono::milliseconds(5));
        }
    }
    return true;
}
}  // namespace

TEST(RoomServer, ConnectionsThatBreakTheProtocolAreClosedWhileOthersGoOn) {
    std::vector<std::string> log;
    // The log callback runs while the test reads the list, so both sides take this lock. The list
    // and the lock are declared before the server and so outlive it.
    std::mutex logLock;
    RoomServerOptions options;
    options.maxFrameBytes = 4096;
    options.roomLimits.maxMembers = 2;
    options.roomLimits.maxPropertyBytes = 256;
    options.roomLimits.maxPropertyBytesPerMember = 256;
    options.roomLimits.maxHandedOnViews = 16;
    options.log = [&](std::string_view text) {
        std::lock_guard guard(logLock);
        log.emplace_back(text);
    };
    RoomServer server(options);
    server.Start();

    RoomClient member;
    ConnectionSettings settings;
    settings.port = server.Port();
    ASSERT_TRUE(member.Connect(settings));
    ASSERT_TRUE(WaitFor([&] { return member.IsConnectedAndReady(); }, &member));
    ASSERT_TRUE(member.JoinOrCreateRoom("R"));
    ASSERT_TRUE(WaitFor([&] { return member.InRoom(); }, &member));

    // Each entry goes out on a connection of its own. A frame starts with its length in four
    // bytes, highest first: 0x00001001 is 4097, one more than the 4096 allowed above.
    const std::vector<std::vector<std::uint8_t>> attacks{
        *MakeFrame(Opcode::Hello,
                   {Value(""), Value("1"), Value(std::string(300, 'n'))}),  // a nickname too long
        {0x00, 0x00, 0x10, 0x01, 1},                                        // a frame larger than the limit
        {0, 0, 0, 0},                                                       // a frame of length 0
        {0, 0, 0, 2, static_cast<std::uint8_t>(Opcode::Ping), 99},          // a value of no known kind
        *MakeFrame(Opcode::JoinOrCreate, {Value("R")}),                     // a request before hello
    };
    for (const auto& bytes : attacks) {
        RawConnection raw(server.Port());
        ASSERT_TRUE(raw.connected);
        raw.Write(bytes);
        // Waiting for the close before opening the next connection keeps the log in the order of
        // the list, so log[i] belongs to entry i.
        EXPECT_TRUE(raw.ClosedByServer());
    }
    {
        std::lock_guard guard(logLock);
        // One line for each closed connection and none for the member. The size is checked with no
        // further wait, so the server must log before it closes.
        ASSERT_EQ(log.size(), attacks.size());
        EXPECT_NE(log[0].find("the nickname is over 256 bytes"), std::string::npos) << log[0];
        EXPECT_NE(log[1].find("exceeds the limit of 4096"), std::string::npos) << log[1];
        EXPECT_NE(log[4].find("join before hello"), std::string::npos) << log[4];
    }
    // The member in the room noticed nothing.
    EXPECT_TRUE(member.InRoom());
    // InRoom reads the client's own state, so one more request is made to use the connection as
    // well.
    ASSERT_TRUE(member.SetLocalProperties({{"still", Value(true)}}));
    ASSERT_TRUE(WaitFor([&] { return member.LocalMember()->properties.contains("still"); }, &member));
}

TEST(RoomServer, SilentConnectionsTimeOutAndEmptyRoomsLastTheirTimeToLive) {
    RoomServerOptions options;
    // Must stay below the 10 s after which RawConnection stops reading, or ClosedByServer would
    // return false before the server acted.
    options.idleTimeout = std::chrono::milliseconds(1000);
    RoomServer server(options);
    server.Start();
    RawConnection silent(server.Port());
    ASSERT_TRUE(silent.connected);
    EXPECT_TRUE(silent.ClosedByServer());

    RoomClient::Options quick;
    // Twenty pings fit into the idle timeout (1000 / 50), so this client stays connected while it
    // has nothing else to send. They go out as the client is serviced, which WaitFor does.
    quick.pingInterval = std::chrono::milliseconds(50);
    RoomClient member(quick);
    ConnectionSettings settings;
    settings.port = server.Port();
    ASSERT_TRUE(member.Connect(settings));
    ASSERT_TRUE(WaitFor([&] { return member.IsConnectedAndReady(); }, &member));
    RoomOptions kept;
    // Twice the idle timeout: the wait for the empty room to go is longer than a connection
    // without traffic would last, so the final check depends on the pings.
    kept.emptyRoomTtlMs = 2000;
    ASSERT_TRUE(member.JoinOrCreateRoom("Kept", kept));
    ASSERT_TRUE(WaitFor([&] { return member.InRoom(); }, &member));
    ASSERT_TRUE(member.SetRoomProperties({{"stage", Value(std::int32_t{2})}}));
    ASSERT_TRUE(WaitFor([&] { return member.RoomProperties().size() == 1; }, &member));
    ASSERT_TRUE(member.LeaveRoom());
    ASSERT_TRUE(WaitFor([&] { return !member.InRoom(); }, &member));
    // The room is empty now but still counted, because its 2 s have just begun.
    EXPECT_EQ(server.RoomCount(), 1u);

    // Back within the time to live: the same room, with its properties.
    ASSERT_TRUE(member.JoinOrCreateRoom("Kept"));
    ASSERT_TRUE(WaitFor([&] { return member.InRoom(); }, &member));
    EXPECT_EQ(member.RoomProperties().size(), 1u);
    ASSERT_TRUE(member.LeaveRoom());
    // The pings keep this client's connection open while the room runs out.
    ASSERT_TRUE(WaitFor([&] { return server.RoomCount() == 0; }, &member));
    EXPECT_TRUE(member.IsConnectedAndReady());
}

TEST(RoomClientTimeouts, AServerThatNeverWelcomesTheClientFailsTheConnect) {
    // A socket that listens but never answers: the kernel completes the handshake, nobody speaks.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one, and getsockname reads it back for the client.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    RoomClient::Options options;
    options.connectTimeout = std::chrono::milliseconds(200);
    RoomClient client(options);
    std::vector<DisconnectCause> causes;
    client.OnDisconnected.Add([&](DisconnectCause cause) { causes.push_back(cause); });
    ConnectionSettings settings;
    settings.port = ntohs(address.sin_port);
    ASSERT_TRUE(client.Connect(settings));
    EXPECT_TRUE(WaitFor([&] { return !causes.empty(); }, &client));
    // The TCP connection itself succeeds, so the failure comes from the missing welcome. For the
    // client a connect is done when the server has welcomed it, not when the handshake is
    // complete.
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ConnectFailed});
    ::close(listener);
}

TEST(RoomServer, HostileConnectionsThatNeverSayHelloAreClosedLongBeforeTheIdleTimeout) {
    RoomServerOptions options;
    // Limits the time before hello. idleTimeout keeps its default and serves as the yardstick
    // further down.
    options.helloTimeout = std::chrono::milliseconds(300);
    RoomServer server(options);
    server.Start();
    // Connected before the silent one, so it has itself outlived the 300 ms by the time it is
    // checked at the end.
    Member welcomed(server.Port());
    ASSERT_TRUE(WaitFor([&] { return welcomed.client.IsConnectedAndReady(); }, &welcomed.client));
    auto start = std::chrono::steady_clock::now();
    RawConnection silent(server.Port());
    ASSERT_TRUE(silent.connected);
    EXPECT_TRUE(silent.ClosedByServer());
    // Closed in less than a third of the idle timeout, so that timeout cannot have been the
    // reason.
    EXPECT_LT(std::chrono::steady_clock::now() - start, options.idleTimeout / 3);
    // A connection that said hello has the idle timeout, and pings keep it.
    welcomed.client.Service();
    EXPECT_TRUE(welcomed.client.IsConnectedAndReady());
}

TEST(RoomServer, HostileConnectionsBeyondTheCapAreTurnedAwayAndRoomReturnsWhenOneGoes) {
    RoomServerOptions options;
    options.maxConnections = 2;
    // Atomic because the log callback counts while the test thread reads.
    std::atomic<int> refusals{0};
    options.log = [&](std::string_view text) {
        if (text.find("connections refused") != std::string_view::npos) ++refusals;
    };
    RoomServer server(options);
    server.Start();
    // On the heap so that reset can end this member in the middle of the test; its handlers hold
    // its address, so it could not simply be moved.
    auto a = std::make_unique<Member>(server.Port());
    Member b(server.Port());
    // WaitFor services just the client passed to it, so the condition services the other one.
    // Without that, a would not get ready.
    ASSERT_TRUE(WaitFor(
        [&] {
            a->client.Service();
            return a->client.IsConnectedAndReady() && b.client.IsConnectedAndReady();
        },
        &b.client));
    Member turnedAway(server.Port());
    ASSERT_TRUE(WaitFor([&] { return !turnedAway.causes.empty(); }, &turnedAway.client));
    EXPECT_EQ(turnedAway.causes, std::vector<DisconnectCause>{DisconnectCause::Refused});
    RawConnection raw(server.Port());
    // This connection has sent nothing and still gets an error frame: a server that is full
    // refuses at once, without waiting for a hello.
    auto error = raw.Next({Opcode::Error});
    ASSERT_TRUE(error);
    EXPECT_EQ(Fields(error->op, error->body).Int(), ErrorCode::ServerFull);
    EXPECT_TRUE(raw.ClosedByServer());
    // Two connections were turned away, the client and the raw one, yet the log has a single line.
    EXPECT_EQ(refusals, 1);  // once per time the server fills up

    a.reset();
    // The server notices the closed connection some time after reset. Connecting c before the
    // count drops could still meet the cap.
    ASSERT_TRUE(WaitFor([&] { return server.ConnectionCount() == 1; })) << server.ConnectionCount();
    Member c(server.Port());
    EXPECT_TRUE(WaitFor([&] { return c.client.IsConnectedAndReady(); }, &c.client));
    EXPECT_TRUE(b.client.IsConnectedAndReady());
}

TEST(RoomServer, HostileRoomsThatOneConnectionCreatesAreCapped) {
    RoomServerOptions options;
    options.maxRoomsPerConnection = 2;
    RoomServer server(options);
    server.Start();
    Member m(server.Port());
    ASSERT_TRUE(WaitFor([&] { return m.client.IsConnectedAndReady(); }, &m.client));
    std::vector<std::string> failures;
    m.client.OnJoinRoomFailed.Add([&](int code, const std::string& message) {
        EXPECT_EQ(code, ErrorCode::TooManyRooms);
        failures.push_back(message);
    });
    RoomOptions kept;
    // Holds a room for 60 s after it is left, so it goes on counting against the connection that
    // created it.
    kept.emptyRoomTtlMs = 60000;
    // A and B use up the allowance of two and C is refused. The second A succeeds because the room
    // still exists and joining it creates nothing.
    for (std::string name : {"A", "B", "C", "A"}) {
        // The wait compares with this count, so the failure for C does not end the wait for the A
        // that follows it.
        std::size_t before = failures.size();
        ASSERT_TRUE(m.client.JoinOrCreateRoom(name, kept));
        ASSERT_TRUE(WaitFor([&] { return m.client.InRoom() || failures.size() > before; }, &m.client))
            << name;
        if (m.client.InRoom()) {
            // The next join has to start outside a room, so the loop waits for the leave to be
            // complete.
            ASSERT_TRUE(m.client.LeaveRoom());
            ASSERT_TRUE(
                WaitFor([&] { return m.client.IsConnectedAndReady() && !m.client.InRoom(); }, &m.client));
        } else {
            EXPECT_EQ(name, "C");
            EXPECT_NE(failures.front().find("created 2 rooms that still exist"), std::string::npos);
        }
    }
    EXPECT_EQ(failures.size(), 1u);  // the kept room A could be joined again
    // These are A and B. The check stands before the second connection creates a C of its own.
    EXPECT_EQ(server.RoomCount(), 2u);
    // Another connection has its own allowance.
    Member other(server.Port());
    ASSERT_TRUE(WaitFor([&] { return other.client.IsConnectedAndReady(); }, &other.client));
    ASSERT_TRUE(other.client.JoinOrCreateRoom("C"));
    EXPECT_TRUE(WaitFor([&] { return other.client.InRoom(); }, &other.client));
}

TEST(RoomServer, HostileConnectionFloodsThatExhaustDescriptorsMakeAcceptPauseNotSpin) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers' runtimes open descriptors of their own while the server runs (a pipe for each check of
    // a dynamic type, for one), which fail once none is left and are then reported as faults of the program.
    GTEST_SKIP() << "needs a process whose descriptors are all its own";
#endif
    std::mutex logLock;
    std::vector<std::string> lines;
    // The times of the failures, kept beside the text so that the real pauses can be compared with
    // the announced ones.
    std::vector<std::chrono::steady_clock::time_point> failures;
    RoomServerOptions options;
    options.log = [&](std::string_view text) {
        std::lock_guard guard(logLock);
        lines.emplace_back(text);
        if (text.find("accept failed") != std::string_view::npos)
            failures.push_back(std::chrono::steady_clock::now());
    };
    // Takes logLock itself, so it must not be called while the caller holds it; a std::mutex
    // cannot be locked twice by one thread. The same goes for failed below.
    auto serverLog = [&] {
        std::lock_guard guard(logLock);
        std::string all;
        for (const auto& line : lines) all += "\n  " + line;
        return all;
    };
    RoomServer server(options);
    server.Start();
    // Sockets made first, connected once no descriptor is left for the server to accept them with.
    std::vector<std::unique_ptr<RawConnection>> pending;
    for (int i = 0; i < 3; ++i) pending.push_back(std::make_unique<RawConnection>(server.Port(), false));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // POSIX hands out the lowest free descriptor number, so opening and closing a socket shows
    // which number comes next. If that is 17, then 0 to 16 are in use, and a limit of 17 leaves
    // none for a new one.
    int lowestFree = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    // A copy in which just the soft limit is lowered. The hard limit stays, so the process may
    // raise the soft one again.
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // These connects succeed although the server cannot accept: the sockets exist already and the
    // kernel queues the connections.
    for (auto& raw : pending) raw->Connect();
    auto failed = [&](std::size_t n) {
        std::lock_guard guard(logLock);
        return failures.size() >= n;
    };
    // The result is kept and asserted after the limit is restored. A failed ASSERT leaves the test
    // at once and would leave the process without descriptors.
    bool sawFailures = WaitFor([&] { return failed(6); });
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(sawFailures) << "server log:" << serverLog();
    {
        // Each failure doubles the pause before the next try: 10, 20, 40, 80 and 160 ms between the first
        // six.
        std::lock_guard guard(logLock);
        std::vector<std::string> pauses;
        for (const auto& line : lines) {
            auto at = line.find("trying again in ");
            // The searched text is 16 characters long, so the rest of the line is the pause. Later
            // failures may have been logged by now; the first five pauses are enough.
            if (at != std::string::npos && pauses.size() < 5) pauses.push_back(line.substr(at + 16));
        }
        EXPECT_EQ(pauses, (std::vector<std::string>{"10 ms", "20 ms", "40 ms", "80 ms", "160 ms"}));
        // Five pauses lie between the first and the sixth failure, 10 + 20 + 40 + 80 + 160 = 310
        // ms; the bound of 300 leaves a little slack.
        EXPECT_GE(failures[5] - failures[0], std::chrono::milliseconds(300));
    }
    // With descriptors back the waiting connections are served.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        ASSERT_TRUE(pending[i]->connected) << "connection " << i;
        pending[i]->Hello();
        // Next gives up after 10 s without data, so the pause the server is in must run out within
        // that time.
        EXPECT_TRUE(pending[i]->Next({Opcode::Welcome}))
            << "connection " << i << "; server log:" << serverLog();
    }
}

TEST(RoomServer, HostileBufferLargerThanTheSlowReceiverCapStillReachesALateJoiner) {
    RoomServerOptions options;
    options.maxQueuedBytes = 256u << 10;
    RoomServer server(options);
    server.Start();
    Member sender(server.Port());
    ASSERT_TRUE(WaitFor([&] { return sender.client.IsConnectedAndReady(); }, &sender.client));
    ASSERT_TRUE(sender.client.JoinOrCreateRoom("R"));
    ASSERT_TRUE(WaitFor([&] { return sender.client.InRoom(); }, &sender.client));
    // 40 events of 20 000 bytes make 800 000 bytes, about three times the cap of 256 × 1024 = 262
    // 144.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(sender.client.RaiseEvent(3, Value(ByteArray(20000, std::uint8_t(i))),
                                             EventReceivers::Others, EventCache::AddToRoomCache));
    }
    // The room takes a member's events in order: once the sender hears its own marker, all 40 are kept, and
    // the late joiner gets them as its join replay, not as live traffic that counts against its cap.
    ASSERT_TRUE(sender.client.RaiseEvent(4, Value(0), EventReceivers::All, EventCache::None));
    // The 40 events went to Others, so the sender does not hear them; the marker sent to All is
    // the one event that counts here.
    ASSERT_TRUE(WaitFor([&] { return sender.events == 1; }, &sender.client));
    Member late(server.Port());
    ASSERT_TRUE(WaitFor([&] { return late.client.IsConnectedAndReady(); }, &late.client));
    ASSERT_TRUE(late.client.JoinOrCreateRoom("R"));
    // Also ends when the late joiner is disconnected, so that failure shows at once and not after
    // 60 s.
    EXPECT_TRUE(WaitFor([&] { return late.events == 40 || !late.causes.empty(); }, &late.client));
    // 40 and not 41: the marker was sent with EventCache::None and is not part of the replay.
    EXPECT_EQ(late.events, 40);
    EXPECT_TRUE(late.causes.empty());
}

TEST(RoomServer, HostileFrameWhoseRelayWouldPassTheLimitIsRefusedAndTheRoomStaysJoinable) {
    RoomServer server;
    server.Start();
    Member honest(server.Port());
    ASSERT_TRUE(WaitFor([&] { return honest.client.IsConnectedAndReady(); }, &honest.client));
    ASSERT_TRUE(honest.client.JoinOrCreateRoom("R"));
    ASSERT_TRUE(WaitFor([&] { return honest.client.InRoom(); }, &honest.client));

    RawConnection hostile(server.Port());
    hostile.Hello();
    hostile.Say(Opcode::JoinOrCreate, JoinFields("R"));
    // Hello and the join were sent back to back; Next passes over the welcome and stops at the
    // answer to the join.
    ASSERT_TRUE(hostile.Next({Opcode::Joined}));
    // 1 048 555 bytes of content: the request fits 1 MiB, its relay would not.
    ValueArray event{Value(std::uint8_t{3}), Value(std::uint8_t{1}), Value(std::uint8_t{1}),
                     Value(ByteArray(1048555, 7))};
    // Confirms that the request by itself is within the limit, so that the refusal below is about
    // the relay. 1 << 20 is 1 048 576, which leaves 21 bytes for everything but the content.
    ASSERT_LE(MakeFrame(Opcode::RaiseEvent, event)->size(), 1u << 20);
    hostile.Say(Opcode::RaiseEvent, event);
    auto error = hostile.Next({Opcode::Error});
    ASSERT_TRUE(error);
    // The refusal comes as an error frame and the connection stays open; the next event goes out
    // on the same one.
    EXPECT_EQ(Fields(error->op, error->body).Int(), ErrorCode::FrameTooLarge);

    // The content field carries bytes, so the value is encoded by hand before it is put into the
    // frame.
    hostile.Say(Opcode::RaiseEvent, {Value(std::uint8_t{4}), Value(std::uint8_t{0}), Value(std::uint8_t{1}),
                                     Value(Encode(Value("small")))});
    ASSERT_TRUE(WaitFor([&] { return honest.events == 1; }, &honest.client));
    Member late(server.Port());
    ASSERT_TRUE(WaitFor([&] { return late.client.IsConnectedAndReady(); }, &late.client));
    ASSERT_TRUE(late.client.JoinOrCreateRoom("R"));
    // The small event was kept for later joiners. An oversized event in the same store would come
    // up again at each join, so a late joiner who gets in and stays connected is the point of this
    // check.
    EXPECT_TRUE(WaitFor([&] { return late.events == 1; }, &late.client));
    EXPECT_TRUE(honest.causes.empty());
    EXPECT_TRUE(late.causes.empty());
}
