/*
 * Checks how a Color crosses the room: first its sixteen-byte form alone, then arrays of colours
 * passed as arguments of a room call. The call test builds the same object for two clients in one
 * world and requires Color to be registered before it sends. It then calls from the master's copy
 * and waits until the other client's handler has stored what arrived.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "core/Exceptions.hpp"
#include "platform/room/CustomTypes.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Collaboration;
using Zyvo::Engine::Color;
using namespace Zyvo::Platform::Room;

TEST(CollabTypeSerializer, WritesBigEndianSinglesAndReadsThemBack) {
    const auto bytes = CollabTypeSerializer::SerializeColor({0.25f, 0.5f, 0.75f, 1.0f});
    // Four bytes per channel in the order r, g, b, a, high byte first: 0.25 is 0x3E800000 as a
    // single and so becomes 3E 80 00 00.
    const std::array<std::uint8_t, 16> expected{0x3E, 0x80, 0, 0, 0x3F, 0,    0, 0,
                                                0x3F, 0x40, 0, 0, 0x3F, 0x80, 0, 0};
    EXPECT_EQ(bytes, expected);

    const Color odd{-0.0f, 1e-30f, 123.456f, 0.1f};
    const auto again = CollabTypeSerializer::SerializeColor(odd);
    const Color back = CollabTypeSerializer::DeserializeColor(again);
    // Compared as bytes because -0.0f == 0.0f holds, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::memcmp(&back, &odd, sizeof odd), 0);

    // Any other length is refused.
    std::vector<std::uint8_t> longer(expected.begin(), expected.end());
    longer.push_back(0xFF);
    EXPECT_THROW(CollabTypeSerializer::DeserializeColor(longer), Zyvo::FormatException);
    EXPECT_THROW(CollabTypeSerializer::DeserializeColor(std::span(expected).first(15)),
                 Zyvo::FormatException);
}

namespace {
class ColourTable : public NetworkBehaviour {
    ZYVO_COMPONENT(ColourTable, NetworkBehaviour)
public:
    void Awake() override {
        // The handler's parameters repeat the argument types of the call in the test below: one
        // integer array, then two Color arrays.
        View()->AddCallHandler(
            std::string(RoomCalls::SyncPlayerColors), *this,
            [this](std::vector<std::int32_t> k, std::vector<Color> v, std::vector<Color> free) {
                keys = std::move(k), values = std::move(v), available = std::move(free);
            });
    }
    std::vector<std::int32_t> keys;
    std::vector<Color> values, available;
};
using RoomProtocol = Testing::RoomFixture;
}  // namespace

TEST_F(RoomProtocol, ColourArraysTravelInACall) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    auto table = [&](RoomClient& client) -> ColourTable& {
        auto& object = world.Create("Room manager " + std::to_string(client.LocalActorNumber()));
        object.AddComponent<CollabTypeSerializer>();
        object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(client);
            // Both copies carry view id 1, which lets a call made on the master's view find the
            // other client's table.
            v.SetViewId(1);
        });
        return object.AddComponent<ColourTable>();
    };
    ColourTable& atMaster = table(master);
    ColourTable& atOther = table(other);
    ASSERT_TRUE(CustomTypes::IsRegistered<Color>());

    const std::vector<Color> colours{{1, 0, 0, 1}, {0, 0.5f, 1, 1}};
    ASSERT_TRUE(atMaster.View()->Call(RoomCalls::SyncPlayerColors, CallTarget::All,
                                      std::vector<std::int32_t>{1, 2}, colours,
                                      std::vector<Color>{{0.25f, 0.5f, 0.75f, 1}}));
    // One run of the handler fills all three vectors, so two keys mean that the colours have
    // arrived too.
    ASSERT_TRUE(PumpUntil([&] { return atOther.keys.size() == 2; }));
    ASSERT_EQ(atOther.values.size(), 2u);
    EXPECT_FLOAT_EQ(atOther.values[1].b, 1.0f);
    ASSERT_EQ(atOther.available.size(), 1u);
    EXPECT_FLOAT_EQ(atOther.available[0].g, 0.5f);
}
