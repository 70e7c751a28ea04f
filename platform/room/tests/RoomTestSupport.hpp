#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/testing/World.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"

namespace Zyvo::Platform::Room::Testing {

// A TCP relay on a free loopback port between clients and a server. Cut() breaks every connection through it
// at once, as a network blip would: both ends see their connection end without a word. New connections are
// relayed again afterwards.
class BlipProxy {
public:
    explicit BlipProxy(std::uint16_t target) : _target(target) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        (void)!::pipe(_wake);
        _thread = std::thread([this] { Run(); });
    }
    ~BlipProxy() {
        _stopping = true;
        (void)!::write(_wake[1], "s", 1);
        _thread.join();
        for (auto [a, b] : _pairs) ::close(a), ::close(b);
        ::close(_listener), ::close(_wake[0]), ::close(_wake[1]);
    }
    std::uint16_t Port() const { return _port; }
    void Cut() {
        _cut = true;
        (void)!::write(_wake[1], "c", 1);
        while (_cut) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    static sockaddr_in Loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void Run() {
        while (!_stopping) {
            std::vector<pollfd> fds{{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
            for (auto [a, b] : _pairs) fds.push_back({a, POLLIN, 0}), fds.push_back({b, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) <= 0) continue;
            if (fds[1].revents) {
                char command;
                (void)!::read(_wake[0], &command, 1);
            }
            if (_cut) {
                for (auto [a, b] : _pairs) ::close(a), ::close(b);
                _pairs.clear();
                _cut = false;
                continue;
            }
            std::vector<std::pair<int, int>> open;
            for (std::size_t i = 0; i < _pairs.size(); ++i) {
                auto [a, b] = _pairs[i];
                bool ok = Forward(fds[2 + 2 * i], b) && Forward(fds[3 + 2 * i], a);
                if (ok) {
                    open.emplace_back(a, b);
                } else {
                    ::close(a), ::close(b);
                }
            }
            _pairs = std::move(open);
            if (fds[0].revents & POLLIN) {
                int client = ::accept(_listener, nullptr, nullptr);
                int server = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in address = Loopback(_target);
                if (client >= 0 &&
                    ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                    _pairs.emplace_back(client, server);
                } else {
                    if (client >= 0) ::close(client);
                    ::close(server);
                }
            }
        }
    }
    static bool Forward(const pollfd& from, int to) {
        if (!from.revents) return true;
        char buffer[65536];
        ssize_t n = ::read(from.fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::send(to, buffer + done, static_cast<std::size_t>(n - done), MSG_NOSIGNAL);
            if (w <= 0) return false;
            done += w;
        }
        return true;
    }

    std::uint16_t _target;
    std::uint16_t _port = 0;
    int _listener = -1;
    int _wake[2] = {-1, -1};
    std::vector<std::pair<int, int>> _pairs;  // client side, server side
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _cut{false};
    std::thread _thread;
};

// A server on a free loopback port, an engine world and clients that join its rooms. The clients hook into
// the world's frames, so stepping the world dispatches what they received.
class RoomFixture : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }

    // To the fixture's server unless another port is given (a second server, a proxy).
    RoomClient& Connect(const std::string& nickname, std::uint16_t port = 0) {
        auto client = std::make_unique<RoomClient>();
        client->SetNickname(nickname);
        ConnectionSettings settings;
        settings.port = port != 0 ? port : server.Port();
        EXPECT_TRUE(client->Connect(settings));
        RoomClient& c = *client;
        clients.push_back(std::move(client));
        EXPECT_TRUE(PumpUntil([&c] { return c.IsConnectedAndReady(); })) << nickname << " did not connect";
        return c;
    }

    RoomClient& Join(const std::string& nickname, const std::string& room = "R", RoomOptions options = {},
                     std::uint16_t port = 0) {
        RoomClient& c = Connect(nickname, port);
        EXPECT_TRUE(c.JoinOrCreateRoom(room, options));
        EXPECT_TRUE(PumpUntil([&c] { return c.InRoom(); })) << nickname << " did not join";
        Settle();
        return c;
    }

    // Frames until the condition holds; between frames it waits for the clients' sockets, never longer than
    // the timeout in total.
    bool PumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (true) {
            world.Step();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            for (auto& client : clients) {
                if (client->WaitForIncoming(std::chrono::milliseconds(1))) break;
            }
        }
    }

    // Lets every frame in flight arrive: a round trip to the server from each client.
    void Settle() {
        for (auto& client : clients) {
            if (!client->InRoom()) continue;
            client->SetLocalProperties({{"settle", Value(++settleCount)}});
            int want = settleCount;
            RoomClient* c = client.get();
            EXPECT_TRUE(PumpUntil([this, c, want] {
                for (auto& other : clients) {
                    if (!other->InRoom() || other->RoomName() != c->RoomName()) continue;
                    const RoomMember* m = other->FindMember(c->LocalActorNumber());
                    if (!m) return false;
                    auto found = m->properties.find("settle");
                    if (found == m->properties.end() || found->second != Value(want)) return false;
                }
                return true;
            }));
        }
    }

    // The world goes first: its objects hold on to their clients until they are destroyed.
    RoomServer server;
    std::vector<std::unique_ptr<RoomClient>> clients;
    Engine::Testing::World world;
    int settleCount = 0;
};

}  // namespace Zyvo::Platform::Room::Testing
