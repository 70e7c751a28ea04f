// Telegrams per second through the class-data mapper (read and write, on one thread and on several at
// once), and STX/ETX-framed messages per second from a client to the multi-client server over loopback TCP.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>

#include "simulation/connectivity/comm/BaseCommClient.hpp"
#include "simulation/connectivity/comm/MultiClientCommServer.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"

namespace {
using namespace Zyvo::Util::Messages;

struct Reading : BaseMessageDataStructure {
    std::int32_t Kind{};
    std::int32_t Count{};
    std::vector<std::int32_t> Values;
    std::string Station;
    float Level{};
    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Reading>("Bench.Reading")
                                      .Member("Kind", &Reading::Kind)
                                      .Member("Count", &Reading::Count)
                                      .Member("Values", &Reading::Values)
                                      .Member("Station", &Reading::Station)
                                      .Member("Level", &Reading::Level)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

std::shared_ptr<ClassDataMapper> Mapper() {
    static std::shared_ptr<ClassDataMapper> mapper = [] {
        DefFileHandler handler;
        std::istringstream in(
            "Bench.Reading\n"
            "Kind 1 OneByteToInt Kind_==_7\n"
            "Count 1 TwoByteToInt\n"
            "Values Count DWORDToInt\n"
            "Station 1 (8)FixedSizedString\n"
            "Level 1 (7,2)FixedSizedFloat\n");
        handler.Read(in);
        return handler.GetDefinition(std::make_shared<Reading>(), std::make_shared<ReaderWriterFactory>());
    }();
    return mapper;
}

std::vector<std::uint8_t> Telegram() {
    Reading reading;
    reading.Kind = 7;
    reading.Count = 8;
    reading.Values = {1, 2, 3, 4, 5, 6, 7, 8};
    reading.Station = "Line 4";
    reading.Level = 12.5f;
    std::vector<std::uint8_t> data(64);
    data.resize(Mapper()->SendMessage(data, reading));
    return data;
}

void BM_MapperRead(benchmark::State& state) {
    auto mapper = Mapper();
    std::vector<std::uint8_t> data = Telegram();
    for (auto _ : state) {
        RecordPtr record;
        benchmark::DoNotOptimize(mapper->GetMessage(data, record));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapperRead)->Threads(1)->Threads(4)->UseRealTime();

void BM_MapperWrite(benchmark::State& state) {
    auto mapper = Mapper();
    std::vector<std::uint8_t> data = Telegram();
    RecordPtr record;
    mapper->GetMessage(data, record);
    std::vector<std::uint8_t> out(64);
    for (auto _ : state) benchmark::DoNotOptimize(mapper->SendMessage(out, *record));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapperWrite)->Threads(1)->Threads(4)->UseRealTime();

int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

void BM_FramedMessagesOverLoopback(benchmark::State& state) {
    using namespace Zyvo::Util::Comm;
    const int batch = 1000;
    std::mutex lock;
    std::condition_variable arrived;
    std::int64_t frames = 0;
    std::atomic<bool> connected{false};
    MultiClientCommServer server;
    server.SetPort(FreePort());
    server.OnDataReceived.Add([&](const std::vector<std::uint8_t>& bytes, std::int64_t) {
        std::int64_t ends = std::count(bytes.begin(), bytes.end(), std::uint8_t{0x03});
        std::lock_guard guard(lock);
        frames += ends;
        arrived.notify_all();
    });
    server.OnClientConnected.Add([&](MultiClientCommServer&, std::int64_t) { connected = true; });
    server.StartListening();
    BaseCommClient client;
    client.SetIpString("127.0.0.1");
    client.SetPort(server.Port());
    client.SetSendWithSTXETX(true);
    client.InitiateConnection();
    while (!connected) std::this_thread::yield();
    const std::string message = "STATUS;LINE4;RUNNING;0012.50";
    std::int64_t expected = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) client.Send(message);
        expected += batch;
        std::unique_lock guard(lock);
        arrived.wait(guard, [&] { return frames >= expected; });
    }
    state.SetItemsProcessed(state.iterations() * batch);
    client.Disconnect();
    server.Disconnect();
}
BENCHMARK(BM_FramedMessagesOverLoopback)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
