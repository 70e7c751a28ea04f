// Telegrams per second through the class-data mapper (read and write, on one thread and on several at
// once) and through a receiver; bytes of garbage per second that a receiver skips, skipping what cannot
// begin a telegram and, for comparison, asking at every byte as the plain way does; CRC-16 eight bytes a
// step and one byte a step; and STX/ETX-framed messages per second from a client to the multi-client
// server over loopback TCP.
#include <benchmark/benchmark.h>

#include <asio.hpp>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <sstream>

#include "simulation/connectivity/comm/BaseCommClient.hpp"
#include "simulation/connectivity/comm/MultiClientCommServer.hpp"
#include "simulation/connectivity/messages/CRC16.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"
#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"

namespace {
using namespace Zyvo::Util::Messages;

// The record that the mapper fills and writes. The member names given to the field table are the
// ones the definition text in `Mapper()` refers to, so a rename has to be made in both places.
struct Reading : BaseMessageDataStructure {
    std::int32_t Kind{};
    std::int32_t Count{};
    std::vector<std::int32_t> Values;
    std::string Station;
    float Level{};
    // The static local keeps the built table alive for the whole run, so the returned reference
    // stays valid and all records share one table.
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

// Parses the definition text once and hands out the same mapper from then on. The initialisation
// of a static local is thread-safe, so the benchmark's threads may all arrive here at the same
// time.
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
        // The text has to be read before `GetDefinition` can look up the layout for `Reading`.
        handler.Read(in);
        return handler.GetDefinition(std::make_shared<Reading>(), std::make_shared<ReaderWriterFactory>());
    }();
    return mapper;
}

std::vector<std::uint8_t> Telegram() {
    Reading reading;
    reading.Kind = 7;
    // `Count` gives the number of `Values` in the definition, so it must equal the length of the
    // list below.
    reading.Count = 8;
    reading.Values = {1, 2, 3, 4, 5, 6, 7, 8};
    reading.Station = "Line 4";
    reading.Level = 12.5f;
    std::vector<std::uint8_t> data(64);
    // 64 bytes are room to write into; `SendMessage` returns the length used, and the vector is
    // cut to it so that no unused bytes follow the telegram.
    data.resize(Mapper()->SendMessage(data, reading));
    return data;
}

void BM_MapperRead(benchmark::State& state) {
    // The mapper is shared by the threads, while the data and the record are local to each. The
    // run with 4 threads therefore shows what sharing the mapper costs.
    auto mapper = Mapper();
    std::vector<std::uint8_t> data = Telegram();
    for (auto _ : state) {
        // Starts empty in each iteration, so the time includes making the record object.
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
    // One read outside the loop supplies the record, which the loop then writes again and again
    // into the same buffer.
    mapper->GetMessage(data, record);
    std::vector<std::uint8_t> out(64);
    for (auto _ : state) benchmark::DoNotOptimize(mapper->SendMessage(out, *record));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapperWrite)->Threads(1)->Threads(4)->UseRealTime();

// Counts what it publishes.
struct Counter : MessageDispatcher {
    std::int64_t records = 0;
};

struct CountedReading : Reading {
    // The cast is unchecked and holds only because `Receiver::InitDispatcher` installs a
    // `Counter`; with another dispatcher it would be undefined behaviour.
    void Publish(MessageDispatcher& dispatcher, MessageBuffer&) override {
        ++static_cast<Counter&>(dispatcher).records;
    }
};

// The mapper's answers the plain way: every byte is asked, and the read reports by errors.
class AskEveryByte : public IMessageHandler {
public:
    explicit AskEveryByte(std::shared_ptr<ClassDataMapper> mapper) : _mapper(std::move(mapper)) {}
    int SendMessage(std::span<std::uint8_t> data, const BaseMessageDataStructure& record) override {
        return _mapper->SendMessage(data, record);
    }
    int GetMessage(std::span<const std::uint8_t> data, RecordPtr& record) override {
        return _mapper->GetMessage(data, record);
    }
    bool IsPartialMessage(std::span<const std::uint8_t> data) override {
        // Tries a full read into a throwaway object. Success and running out of bytes both mean
        // that a telegram may begin here; any other error means that it cannot. Exceptions are
        // thus the normal answer for garbage, which is the cost this class exists to show.
        try {
            auto fresh = std::make_shared<Reading>();
            ScopedLookUpEnvironment environment;
            // The number of bytes at hand is entered as `Length` before the read, inside an
            // environment that ends with the try block.
            LookUpAdministration::instance().Add("Length", static_cast<double>(data.size()));
            _mapper->ReadValuesIntoObject(data, 0, *fresh);
            return true;
        } catch (const Zyvo::Util::IndexOutOfRangeException&) {
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    std::shared_ptr<ClassDataMapper> _mapper;
};

// The smallest receiver that can be measured: one handler, a dispatcher that only counts, and
// nothing done for receivers or the report buffer.
class Receiver : public MessageBaseBuilder {
public:
    explicit Receiver(std::shared_ptr<IMessageHandler> handler) : _handler(std::move(handler)) {}
    std::int64_t Records() const { return static_cast<Counter&>(messageDispatcher()).records; }

protected:
    void InitDispatcher() override { _messageDispatcher = std::make_shared<Counter>(); }
    void InitReceivers() override {}
    void InitHandlers() override { addIMessageHandler(_handler); }
    void InitBufferChecker() override { validator = std::make_shared<EmptyValidator>(); }
    void InitReportBuffer() override {}

private:
    std::shared_ptr<IMessageHandler> _handler;
};

std::shared_ptr<ClassDataMapper> CountingMapper() {
    static std::shared_ptr<ClassDataMapper> mapper = [] {
        // Reuses the field definitions of `Mapper()` and changes only the factory, so records are
        // read in the same way but come out as `CountedReading` and count themselves when
        // published.
        auto fields = Mapper()->itsDefinitions();
        return std::make_shared<ClassDataMapper>(fields, std::make_shared<ReaderWriterFactory>(),
                                                 [] { return std::make_shared<CountedReading>(); });
    }();
    return mapper;
}

// Telegrams per second through a receiver, from a stream cut into the pieces a socket hands over.
void BM_ReceiverTelegrams(benchmark::State& state) {
    const int telegrams = 1000;
    std::vector<std::uint8_t> stream;
    std::vector<std::uint8_t> one = Telegram();
    for (int i = 0; i < telegrams; ++i) stream.insert(stream.end(), one.begin(), one.end());
    auto receiver = MessageBaseBuilder::Create<Receiver>(CountingMapper());
    std::int64_t expected = 0;
    for (auto _ : state) {
        // The cuts at 1024 bytes take no notice of telegram borders, so the receiver must keep the
        // start of a split telegram until the next piece arrives. The last piece may be shorter.
        for (std::size_t at = 0; at < stream.size(); at += 1024)
            receiver->messageBuffer().Add(
                std::span(stream).subspan(at, std::min<std::size_t>(1024, stream.size() - at)));
        expected += telegrams;
    }
    // The receiver lives through all iterations, so both totals are cumulative: after 3 iterations
    // 3000 records are due.
    if (receiver->Records() != expected) state.SkipWithError("the receiver lost telegrams");
    state.SetItemsProcessed(state.iterations() * telegrams);
}
BENCHMARK(BM_ReceiverTelegrams);

// A megabyte of garbage in socket-sized pieces, then one telegram that must be read.
std::vector<std::uint8_t> GarbageThenTelegram() {
    // The fixed seed gives the same garbage on every run, so timings can be compared.
    std::mt19937 random(1);
    std::vector<std::uint8_t> stream(1 << 20);
    for (auto& b : stream) {
        b = static_cast<std::uint8_t>(random());
        if (b == 7) b = 8;  // no byte that could begin a telegram
    }
    std::vector<std::uint8_t> one = Telegram();
    stream.insert(stream.end(), one.begin(), one.end());
    return stream;
}

void Resync(benchmark::State& state, std::shared_ptr<IMessageHandler> handler) {
    // Built on the first call and shared by both variants, so they skip the very same bytes.
    static const std::vector<std::uint8_t> stream = GarbageThenTelegram();
    auto receiver = MessageBaseBuilder::Create<Receiver>(std::move(handler));
    std::int64_t expected = 0;
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += 1024)
            receiver->messageBuffer().Add(
                std::span(stream).subspan(at, std::min<std::size_t>(1024, stream.size() - at)));
        // One record per pass. The garbage fills exactly 1024 pieces of 1024 bytes, so the
        // telegram arrives in a piece of its own at the end.
        ++expected;
    }
    // The empty buffer is checked as well, since a right count alone would not show bytes left
    // behind after the telegram.
    if (receiver->Records() != expected || receiver->messageBuffer().size() != 0)
        state.SkipWithError("the telegram after the garbage was not read");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

void BM_ResyncSkippingGarbage(benchmark::State& state) { Resync(state, CountingMapper()); }
BENCHMARK(BM_ResyncSkippingGarbage)->Unit(benchmark::kMillisecond);

void BM_ResyncAskingEveryByte(benchmark::State& state) {
    Resync(state, std::make_shared<AskEveryByte>(CountingMapper()));
}
// The number of iterations is fixed at 2, so the library does not look for a longer run of this
// slow variant.
BENCHMARK(BM_ResyncAskingEveryByte)->Unit(benchmark::kMillisecond)->Iterations(2);

void Crc(benchmark::State& state, bool sliced) {
    CRC16 crc;
    const std::string digits = "123456789";
    std::span<const std::uint8_t> check(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size());
    std::vector<std::uint8_t> data(64 * 1024);
    std::mt19937 random(2);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    // Both ways must give the known check value for the nine digits and agree on the 65,536 random
    // bytes. The long input matters because nine bytes cover just one step of eight and a
    // remainder of one.
    if (crc.ComputeChecksum(check) != 0xBB3D || crc.ComputeChecksumBytewise(check) != 0xBB3D ||
        crc.ComputeChecksum(data) != crc.ComputeChecksumBytewise(data)) {
        state.SkipWithError("the two checksums differ");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sliced ? crc.ComputeChecksum(data) : crc.ComputeChecksumBytewise(data));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

void BM_Crc16Sliced(benchmark::State& state) { Crc(state, true); }
BENCHMARK(BM_Crc16Sliced);
void BM_Crc16Bytewise(benchmark::State& state) { Crc(state, false); }
BENCHMARK(BM_Crc16Bytewise);

int FreePort() {
    asio::io_context io;
    // Port 0 lets the operating system choose a free port. The acceptor closes on return, which
    // releases the port for the server.
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

void BM_FramedMessagesOverLoopback(benchmark::State& state) {
    using namespace Zyvo::Util::Comm;
    const int batch = 1000;
    // The callbacks below capture these locals by reference. They are declared before the server,
    // so they are destroyed after it.
    std::mutex lock;
    std::condition_variable arrived;
    std::int64_t frames = 0;
    std::atomic<bool> connected{false};
    MultiClientCommServer server;
    server.SetPort(FreePort());
    server.OnDataReceived.Add([&](const std::vector<std::uint8_t>& bytes, std::int64_t) {
        // A piece of received bytes may hold part of a frame or several frames, so the end bytes
        // are counted and not the calls. The message text contains no 0x03 itself.
        std::int64_t ends = std::count(bytes.begin(), bytes.end(), std::uint8_t{0x03});
        std::lock_guard guard(lock);
        frames += ends;
        arrived.notify_all();
    });
    // Both callbacks are added before listening starts, so no connection or data can come in
    // unnoticed.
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
        // Waits until the server has seen the whole batch, so the time covers delivery and not
        // just the sending. `frames` is never reset and `expected` grows with it; the predicate
        // also covers a batch that arrived before the wait began.
        arrived.wait(guard, [&] { return frames >= expected; });
    }
    state.SetItemsProcessed(state.iterations() * batch);
    client.Disconnect();
    server.Disconnect();
}
// This thread sleeps while it waits for the frames, so its CPU time would understate the cost;
// wall time is used for the rate.
BENCHMARK(BM_FramedMessagesOverLoopback)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
