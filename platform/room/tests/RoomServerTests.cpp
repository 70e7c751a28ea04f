// The server against connections that misbehave, and its rooms' lifetime.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"

using namespace Zyvo::Platform::Room;

namespace {
// A bare TCP connection to the server, for bytes no client would send.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval timeout{10, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~RawConnection() { ::close(_fd); }
    void Write(const std::vector<std::uint8_t>& bytes) { (void)!::write(_fd, bytes.data(), bytes.size()); }
    // True once the server has closed the connection (reads return 0).
    bool ClosedByServer() {
        std::uint8_t buffer[4096];
        while (true) {
            ssize_t n = ::read(_fd, buffer, sizeof buffer);
            if (n == 0) return true;
            if (n < 0) return false;
        }
    }
    bool connected = false;

private:
    int _fd = -1;
};

bool WaitFor(const std::function<bool()>& condition, RoomClient* client = nullptr) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (client) {
            client->WaitForIncoming(std::chrono::milliseconds(5));
            client->Service();
        } else {
            RoomClient idle;
            idle.WaitForIncoming(std::chrono::milliseconds(5));
        }
    }
    return true;
}
}  // namespace

TEST(RoomServer, ConnectionsThatBreakTheProtocolAreClosedWhileOthersGoOn) {
    std::vector<std::string> log;
    std::mutex logLock;
    RoomServerOptions options;
    options.maxFrameBytes = 1024;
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

    const std::vector<std::vector<std::uint8_t>> attacks{
        {0x00, 0x10, 0x00, 0x00, 1},                             // a frame larger than the limit
        {0, 0, 0, 0},                                            // a frame of length 0
        {0, 0, 0, 2, static_cast<std::uint8_t>(Opcode::Ping), 99},  // a value of no known kind
        *MakeFrame(Opcode::JoinOrCreate, {Value("R")}),          // a request before hello
    };
    for (const auto& bytes : attacks) {
        RawConnection raw(server.Port());
        ASSERT_TRUE(raw.connected);
        raw.Write(bytes);
        EXPECT_TRUE(raw.ClosedByServer());
    }
    {
        std::lock_guard guard(logLock);
        ASSERT_EQ(log.size(), attacks.size());
        EXPECT_NE(log[0].find("exceeds the limit of 1024"), std::string::npos) << log[0];
        EXPECT_NE(log[3].find("join before hello"), std::string::npos) << log[3];
    }
    // The member in the room noticed nothing.
    EXPECT_TRUE(member.InRoom());
    ASSERT_TRUE(member.SetLocalProperties({{"still", Value(true)}}));
    ASSERT_TRUE(WaitFor([&] { return member.LocalMember()->properties.contains("still"); }, &member));
}

TEST(RoomServer, SilentConnectionsTimeOutAndEmptyRoomsLastTheirTimeToLive) {
    RoomServerOptions options;
    options.idleTimeout = std::chrono::milliseconds(1000);
    RoomServer server(options);
    server.Start();
    RawConnection silent(server.Port());
    ASSERT_TRUE(silent.connected);
    EXPECT_TRUE(silent.ClosedByServer());

    RoomClient::Options quick;
    quick.pingInterval = std::chrono::milliseconds(50);
    RoomClient member(quick);
    ConnectionSettings settings;
    settings.port = server.Port();
    ASSERT_TRUE(member.Connect(settings));
    ASSERT_TRUE(WaitFor([&] { return member.IsConnectedAndReady(); }, &member));
    RoomOptions kept;
    kept.emptyRoomTtlMs = 2000;
    ASSERT_TRUE(member.JoinOrCreateRoom("Kept", kept));
    ASSERT_TRUE(WaitFor([&] { return member.InRoom(); }, &member));
    ASSERT_TRUE(member.SetRoomProperties({{"stage", Value(std::int32_t{2})}}));
    ASSERT_TRUE(WaitFor([&] { return member.RoomProperties().size() == 1; }, &member));
    ASSERT_TRUE(member.LeaveRoom());
    ASSERT_TRUE(WaitFor([&] { return !member.InRoom(); }, &member));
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
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ConnectFailed});
    ::close(listener);
}
