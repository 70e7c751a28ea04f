// Messages per second through one room of 8 clients, and the round trip of one message, over loopback TCP
// with the server in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/room/RoomClient.hpp"
#include "platform/room/server/RoomServer.hpp"

namespace {
using namespace Zyvo::Platform::Room;

struct Room8 {
    explicit Room8(int threads) {
        RoomServerOptions options;
        options.threads = threads;
        server = std::make_unique<RoomServer>(options);
        server->Start();
        for (int i = 0; i < 8; ++i) {
            auto client = std::make_unique<RoomClient>();
            client->SetLogLevel(RoomLogLevel::Error);
            client->OnRoomEvent.Add([this](const RoomEvent&) { ++received; });
            ConnectionSettings settings;
            settings.port = server->Port();
            client->Connect(settings);
            Until([&] { return client->IsConnectedAndReady(); }, *client);
            client->JoinOrCreateRoom("Bench");
            Until([&] { return client->InRoom(); }, *client);
            clients.push_back(std::move(client));
        }
        Until([&] {
            for (auto& c : clients) {
                if (c->Members().size() != 8) return false;
            }
            return true;
        });
    }
    template <class F>
    void Until(F done, RoomClient& one) {
        while (!done()) {
            one.WaitForIncoming(std::chrono::milliseconds(5));
            one.Service();
        }
    }
    template <class F>
    void Until(F done) {
        while (!done()) {
            for (auto& c : clients) c->Service();
        }
    }
    std::unique_ptr<RoomServer> server;
    std::vector<std::unique_ptr<RoomClient>> clients;
    long received = 0;
};

// Every client raises a burst of events to the others; a message is one event delivered to one member.
void BM_RoomMessagesPerSecond(benchmark::State& state) {
    Room8 room(static_cast<int>(state.range(0)));
    const int burst = 200;
    const Value content(ValueArray{Value(std::int32_t{1}), Value(Zyvo::Engine::Vector3(1, 2, 3)),
                                   Value(Zyvo::Engine::Quaternion(0, 0, 0, 1))});
    long delivered = 0;
    for (auto _ : state) {
        long target = room.received + 8L * burst * 7;
        for (int i = 0; i < burst; ++i) {
            for (auto& c : room.clients) c->RaiseEvent(1, content);
        }
        room.Until([&] { return room.received >= target; });
        delivered += 8L * burst * 7;
    }
    state.counters["messages/s"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoomMessagesPerSecond)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// One event to all members and back to its sender through the server, with the 7 others receiving it too.
void BM_RoomRoundTrip(benchmark::State& state) {
    Room8 room(2);
    RoomClient& sender = *room.clients.front();
    long echoes = 0;
    sender.OnRoomEvent.Add([&](const RoomEvent&) { ++echoes; });
    for (auto _ : state) {
        long want = echoes + 1;
        sender.RaiseEvent(2, Value(std::int32_t{7}), EventReceivers::All);
        while (echoes < want) {
            sender.WaitForIncoming(std::chrono::milliseconds(5));
            sender.Service();
        }
        for (std::size_t i = 1; i < room.clients.size(); ++i) room.clients[i]->Service();
    }
}
BENCHMARK(BM_RoomRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
