#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/World.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"

namespace Zyvo::Platform::Room::Testing {

// A server on a free loopback port, an engine world and clients that join its rooms. The clients hook into
// the world's frames, so stepping the world dispatches what they received.
class RoomFixture : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }

    RoomClient& Connect(const std::string& nickname) {
        auto client = std::make_unique<RoomClient>();
        client->SetNickname(nickname);
        ConnectionSettings settings;
        settings.port = server.Port();
        EXPECT_TRUE(client->Connect(settings));
        RoomClient& c = *client;
        clients.push_back(std::move(client));
        EXPECT_TRUE(PumpUntil([&c] { return c.IsConnectedAndReady(); })) << nickname << " did not connect";
        return c;
    }

    RoomClient& Join(const std::string& nickname, const std::string& room = "R", RoomOptions options = {}) {
        RoomClient& c = Connect(nickname);
        EXPECT_TRUE(c.JoinOrCreateRoom(room, options));
        EXPECT_TRUE(PumpUntil([&c] { return c.InRoom(); })) << nickname << " did not join";
        Settle();
        return c;
    }

    // Frames until the condition holds; between frames it waits for the clients' sockets, never longer than
    // the timeout in total.
    bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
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
