// Messages per second through one room of 8 clients, the round trip of one message, and 100 rooms of 8
// members at once with the latency of each delivery, over loopback TCP with the server in the same process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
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
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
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

double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// 100 rooms of 8 members on one server. Each event carries its room and its send time; a delivery's latency
// runs from the raise to the receiver's dispatch, on one steady clock (all clients live in this process).
struct Rooms100x8 {
    static constexpr int rooms = 100, members = 8;
    explicit Rooms100x8(int threads) {
        RoomServerOptions options;
        options.threads = threads;
        server = std::make_unique<RoomServer>(options);
        server->Start();
        latencies.reserve(1u << 22);
        for (int r = 0; r < rooms; ++r) {
            for (int m = 0; m < members; ++m) {
                auto client = std::make_unique<RoomClient>();
                client->SetLogLevel(RoomLogLevel::Error);
                client->OnRoomEvent.Add([this, r](const RoomEvent& e) {
                    const ValueArray& content = e.content.Get<ValueArray>();
                    if (content[0].Get<std::int32_t>() != r) ++misrouted;
                    latencies.push_back(SteadyNow() - content[1].Get<double>());
                    ++received;
                });
                ConnectionSettings settings;
                settings.port = server->Port();
                client->Connect(settings);
                One(*client, [&] { return client->IsConnectedAndReady(); });
                client->JoinOrCreateRoom("Bench " + std::to_string(r));
                One(*client, [&] { return client->InRoom(); });
                clients.push_back(std::move(client));
            }
        }
        Until([&] {
            for (auto& c : clients) {
                if (c->Members().size() != members) return false;
            }
            return true;
        });
    }
    template <class F>
    static void One(RoomClient& client, F done) {
        while (!done()) {
            client.WaitForIncoming(std::chrono::milliseconds(5));
            client.Service();
        }
    }
    template <class F>
    void Until(F done) {
        while (!done()) Sweep();
    }
    void Sweep() {
        for (auto& c : clients) c->Service();
    }
    void Raise(int i) {
        clients[i]->RaiseEvent(1, ValueArray{Value(std::int32_t{i / members}), Value(SteadyNow())});
    }
    // False (and the benchmark skipped) unless every event reached exactly the others of its own room.
    bool Report(benchmark::State& state, long raised) {
        if (misrouted != 0 || received != raised * (members - 1)) {
            state.SkipWithError("events reached the wrong room or arrived more than once");
            return false;
        }
        std::sort(latencies.begin(), latencies.end());
        auto quantile = [&](double q) {
            return latencies[static_cast<std::size_t>(q * (latencies.size() - 1))] * 1e3;
        };
        state.counters["deliveries/s"] =
            benchmark::Counter(static_cast<double>(received), benchmark::Counter::kIsRate);
        state.counters["p50_ms"] = quantile(0.5);
        state.counters["p99_ms"] = quantile(0.99);
        return true;
    }

    std::unique_ptr<RoomServer> server;
    std::vector<std::unique_ptr<RoomClient>> clients;
    std::vector<double> latencies;
    long received = 0, misrouted = 0;
};

// Saturated: every member raises one event per round; a round ends when all 5600 deliveries have arrived.
void BM_Room100x8(benchmark::State& state) {
    Rooms100x8 bench(static_cast<int>(state.range(0)));
    const long perRound = static_cast<long>(bench.rooms) * bench.members;
    long raised = 0;
    for (auto _ : state) {
        long target = bench.received + perRound * (bench.members - 1);
        for (int i = 0; i < perRound; ++i) bench.Raise(i);
        raised += perRound;
        bench.Until([&] { return bench.received >= target; });
    }
    bench.Report(state, raised);
}
BENCHMARK(BM_Room100x8)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Held load: each member raises 20 events a second, spread evenly (112 000 deliveries a second in all); one
// iteration is one second of traffic and the deliveries still in flight at its end.
void BM_Room100x8Held(benchmark::State& state) {
    Rooms100x8 bench(static_cast<int>(state.range(0)));
    constexpr int perSecond = 20;
    const int count = bench.rooms * bench.members;
    long raised = 0;
    for (auto _ : state) {
        const double start = SteadyNow();
        const long due = static_cast<long>(count) * perSecond;
        long sent = 0;
        while (sent < due) {
            double elapsed = SteadyNow() - start;
            while (sent < due && static_cast<double>(sent) / (count * perSecond) <= elapsed) {
                bench.Raise(static_cast<int>(sent % count));
                ++sent;
            }
            bench.Sweep();
        }
        raised += due;
        bench.Until([&] { return bench.received >= raised * (bench.members - 1); });
    }
    bench.Report(state, raised);
}
BENCHMARK(BM_Room100x8Held)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
