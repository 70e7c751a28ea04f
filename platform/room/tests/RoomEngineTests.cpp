#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/Runtime.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Platform::Room {
namespace {

// A client serves each engine in turn, also one made where the engine before it stood: the room on this
// device answers through the new engine's frames.
TEST(RoomClientEngine, AClientServesALaterEngineAtTheAddressOfTheOneBefore) {
    RoomClient client;
    std::optional<Engine::Runtime> engine;
    for (int round = 0; round < 3; ++round) {
        engine.emplace();
        client.SetOfflineMode(true);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!client.IsConnectedAndReady() && std::chrono::steady_clock::now() < end)
            engine->Frame(1.0 / 60);
        EXPECT_TRUE(client.IsConnectedAndReady()) << "engine " << round + 1;
        client.SetOfflineMode(false);
        engine.reset();
    }
}

}  // namespace
}  // namespace Zyvo::Platform::Room
