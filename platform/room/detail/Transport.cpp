#include "platform/room/detail/Transport.hpp"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <optional>
#include <thread>

namespace Zyvo::Platform::Room {

std::string_view CauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None:
            return "None";
        case DisconnectCause::ClientRequest:
            return "ClientRequest";
        case DisconnectCause::ConnectFailed:
            return "ConnectFailed";
        case DisconnectCause::ConnectionLost:
            return "ConnectionLost";
        case DisconnectCause::ProtocolError:
            return "ProtocolError";
        case DisconnectCause::Refused:
            return "Refused";
    }
    return "None";
}

namespace detail {

void Inbox::Push(Incoming item) {
    {
        std::lock_guard guard(_lock);
        _items.push_back(std::move(item));
    }
    _ready.notify_all();
}

std::deque<Incoming> Inbox::Take() {
    std::lock_guard guard(_lock);
    return std::exchange(_items, {});
}

bool Inbox::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock guard(_lock);
    return _ready.wait_for(guard, timeout, [this] { return !_items.empty(); });
}

namespace {
using asio::ip::tcp;

Incoming FrameItem(std::uint64_t generation, const std::vector<std::uint8_t>& bytes) {
    Incoming item;
    item.generation = generation;
    item.op = static_cast<Opcode>(bytes[4]);
    item.body.assign(bytes.begin() + 5, bytes.end());
    return item;
}

class TcpTransport final : public Transport {
public:
    TcpTransport(std::string host, std::uint16_t port, std::size_t maxFrameBytes,
                 std::shared_ptr<Inbox> inbox, std::uint64_t generation)
        : _state(std::make_shared<State>(maxFrameBytes, std::move(inbox), generation)) {
        auto state = _state;
        state->work.emplace(asio::make_work_guard(state->io));
        _thread = std::thread([state] { state->io.run(); });
        asio::post(state->io, [state, host = std::move(host), port] {
            state->resolver.async_resolve(
                host, std::to_string(port), [state](std::error_code ec, tcp::resolver::results_type results) {
                    if (ec) return state->Fail(DisconnectCause::ConnectFailed, ec.message());
                    asio::async_connect(
                        state->socket, results,
                        [state](std::error_code e, const tcp::endpoint&) { state->OnConnected(e); });
                });
        });
    }

    ~TcpTransport() override {
        auto state = _state;
        asio::post(state->io, [state] { state->Shut(); });
        state->work.reset();
        _thread.join();
    }

    void Send(const FrameBytes& frame) override {
        asio::post(_state->io, [state = _state, frame] { state->Enqueue(frame); });
    }

private:
    struct State {
        State(std::size_t maxFrame, std::shared_ptr<Inbox> in, std::uint64_t gen)
            : inbox(std::move(in)), generation(gen), assembler(maxFrame), socket(io), resolver(io) {}

        void OnConnected(std::error_code ec) {
            if (ec) return Fail(DisconnectCause::ConnectFailed, ec.message());
            std::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            connected = true;
            Read();
            if (!queue.empty()) WriteNext();
        }
        void Read() {
            socket.async_read_some(asio::buffer(buffer), [this](std::error_code ec, std::size_t n) {
                if (ec)
                    return Fail(DisconnectCause::ConnectionLost,
                                ec == asio::error::eof ? "closed by the server" : ec.message());
                try {
                    assembler.Append(std::span<const std::uint8_t>(buffer.data(), n));
                    while (auto frame = assembler.Next()) {
                        Incoming item;
                        item.generation = generation;
                        item.op = frame->op;
                        item.body = std::move(frame->body);
                        inbox->Push(std::move(item));
                    }
                } catch (const FormatException& e) {
                    return Fail(DisconnectCause::ProtocolError, e.what());
                }
                Read();
            });
        }
        void Enqueue(const FrameBytes& frame) {
            if (done) return;
            queue.push_back(frame);
            if (connected && !writing) WriteNext();
        }
        void WriteNext() {
            writing = true;
            sending.clear();
            buffers.clear();
            while (!queue.empty() && sending.size() < 64) {
                sending.push_back(std::move(queue.front()));
                queue.pop_front();
                buffers.push_back(asio::buffer(*sending.back()));
            }
            asio::async_write(socket, buffers, [this](std::error_code ec, std::size_t) {
                writing = false;
                sending.clear();
                if (ec) return Fail(DisconnectCause::ConnectionLost, ec.message());
                if (!queue.empty()) WriteNext();
            });
        }
        void Fail(DisconnectCause cause, std::string detail) {
            if (done) return;
            Shut();
            Incoming item;
            item.generation = generation;
            item.closed = true;
            item.cause = cause;
            item.detail = std::move(detail);
            inbox->Push(std::move(item));
        }
        void Shut() {
            if (done) return;
            done = true;
            std::error_code ignored;
            resolver.cancel();
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
            queue.clear();
        }

        std::shared_ptr<Inbox> inbox;
        std::uint64_t generation;
        FrameAssembler assembler;
        asio::io_context io;
        std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
        tcp::socket socket;
        tcp::resolver resolver;
        std::array<std::uint8_t, 16384> buffer{};
        std::deque<FrameBytes> queue;
        std::vector<FrameBytes> sending;
        std::vector<asio::const_buffer> buffers;
        bool connected = false, writing = false, done = false;
    };

    std::shared_ptr<State> _state;
    std::thread _thread;
};

// The room rules without a server: this client is the only member, the master and the owner of everything.
class LocalTransport final : public Transport {
public:
    LocalTransport(std::shared_ptr<Inbox> inbox, std::uint64_t generation, std::function<double()> clock)
        : _sink(std::make_shared<Sink>(std::move(inbox), generation)), _clock(std::move(clock)) {}

    void Send(const FrameBytes& frame) override {
        Frame f{static_cast<Opcode>((*frame)[4]),
                std::vector<std::uint8_t>(frame->begin() + 5, frame->end())};
        switch (f.op) {
            case Opcode::Hello: {
                // Application id and version, then the nickname the members of the room will see.
                Fields fields(f.op, f.body);
                fields.String();
                fields.String();
                _nickname = fields.String();
                _sink->Push(MakeFrame(Opcode::Welcome, {Value(_clock())}));
                return;
            }
            case Opcode::Ping: {
                Fields fields(f.op, f.body);
                _sink->Push(MakeFrame(Opcode::Pong, {Value(fields.Double()), Value(_clock())}));
                return;
            }
            case Opcode::JoinOrCreate: {
                Fields fields(f.op, f.body);
                JoinRequest request = JoinRequest::Read(fields);
                if (_room) _room->Leave(_sink.get());
                _room = std::make_unique<RoomLogic>(std::move(request.room), request.settings, RoomLimits{},
                                                    _clock);
                _room->Join(_sink, _nickname, request.properties, true);
                return;
            }
            case Opcode::Leave:
                if (_room) _room->Leave(_sink.get());
                _room.reset();
                _sink->Push(MakeFrame(Opcode::Left, {}));
                return;
            case Opcode::SetNickname: {
                Fields fields(f.op, f.body);
                _nickname = fields.String();
                break;
            }
            default:
                break;
        }
        if (_room) _room->Handle(_sink.get(), f.op, f.body);
    }

private:
    struct Sink final : MemberSink {
        Sink(std::shared_ptr<Inbox> in, std::uint64_t gen) : inbox(std::move(in)), generation(gen) {}
        void Deliver(const void*, const FrameBytes& frame) override { Push(frame); }
        void JoinResult(const void*, int) override {}
        void Push(const FrameBytes& frame) { inbox->Push(FrameItem(generation, *frame)); }
        std::shared_ptr<Inbox> inbox;
        std::uint64_t generation;
    };

    std::shared_ptr<Sink> _sink;
    std::function<double()> _clock;
    std::unique_ptr<RoomLogic> _room;
    std::string _nickname;
};
}  // namespace

std::unique_ptr<Transport> ConnectTcp(const std::string& host, std::uint16_t port, std::size_t maxFrameBytes,
                                      std::shared_ptr<Inbox> inbox, std::uint64_t generation) {
    return std::make_unique<TcpTransport>(host, port, maxFrameBytes, std::move(inbox), generation);
}

std::unique_ptr<Transport> ConnectLocal(std::shared_ptr<Inbox> inbox, std::uint64_t generation,
                                        std::function<double()> clock) {
    return std::make_unique<LocalTransport>(std::move(inbox), generation, std::move(clock));
}

}  // namespace detail
}  // namespace Zyvo::Platform::Room
