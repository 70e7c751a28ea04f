#include "platform/room/server/RoomServer.hpp"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <asio.hpp>

namespace Zyvo::Platform::Room {

namespace {
using asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;
constexpr std::size_t MaxRoomNameBytes = 256;
}  // namespace

struct ServerRoom {
    ServerRoom(asio::io_context& io, std::string name, RoomSettings settings, RoomLimits limits,
               std::function<double()> clock)
        : strand(asio::make_strand(io)), logic(std::move(name), settings, limits, std::move(clock)), ttl(io) {}
    Strand strand;
    RoomLogic logic;
    asio::steady_timer ttl;
    bool closed = false;  // removed from the server: a join that reaches it goes round again
};

class Session;

class RoomServer::Impl {
public:
    explicit Impl(RoomServerOptions o) : options(std::move(o)), acceptor(io) {
        started = std::chrono::steady_clock::now();
    }

    void Log(std::string_view text) const {
        if (options.log) options.log(text);
    }
    double Time() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    void Accept();
    void Join(const std::shared_ptr<Session>& session, std::string name, RoomSettings settings, ValueDictionary props);
    void LeaveRoom(const std::shared_ptr<ServerRoom>& room, const std::shared_ptr<Session>& session);
    void RemoveWhenEmpty(const std::shared_ptr<ServerRoom>& room);
    void Forget(Session* session);

    RoomServerOptions options;
    std::chrono::steady_clock::time_point started;
    std::atomic<bool> stopping{false};
    std::uint16_t port = 0;
    mutable std::mutex roomsMutex;
    std::unordered_map<std::string, std::shared_ptr<ServerRoom>> rooms;
    mutable std::mutex sessionsMutex;
    std::unordered_map<Session*, std::weak_ptr<Session>> sessions;
    std::vector<std::thread> threads;
    // Declared last, so that handlers still queued in it go before the state they point to.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor;
};

class Session final : public MemberSink, public std::enable_shared_from_this<Session> {
public:
    Session(RoomServer::Impl& server, tcp::socket socket)
        : _server(server), _socket(std::move(socket)), _strand(asio::make_strand(_server.io)),
          _assembler(server.options.maxFrameBytes), _idle(_server.io) {}

    void Start() {
        asio::dispatch(_strand, [self = shared_from_this()] {
            self->Touch();
            self->Read();
            self->WatchIdle();
        });
    }

    void Deliver(const void* room, const FrameBytes& frame) override {
        asio::post(_strand, [self = shared_from_this(), room, frame] {
            if (room != self->_roomTag) return;  // a room this connection has left
            self->Enqueue(frame);
        });
    }

    void JoinResult(const void* room, int actor) override {
        asio::post(_strand, [self = shared_from_this(), room, actor] {
            if (actor == 0 && room == self->_roomTag) {
                self->_room.reset();
                self->_roomTag = nullptr;
            }
        });
    }

    void PostClose(std::string reason) {
        asio::post(_strand, [self = shared_from_this(), reason = std::move(reason)] { self->Close(reason); });
    }

    // Runs on the strand: a join that found its room closed goes round again.
    void Rejoin(std::string name, RoomSettings settings, ValueDictionary props) {
        asio::post(_strand, [self = shared_from_this(), name = std::move(name), settings, props = std::move(props)]() mutable {
            if (self->_closed || self->_roomName != name) return;
            self->_server.Join(self, std::move(name), settings, std::move(props));
        });
    }

    void SetRoom(std::shared_ptr<ServerRoom> room) {
        _room = std::move(room);
        _roomTag = _room ? &_room->logic : nullptr;
    }
    const std::string& Nickname() const { return _nickname; }

private:
    void Touch() { _lastActivity = std::chrono::steady_clock::now(); }

    void Read() {
        _socket.async_read_some(asio::buffer(_readBuffer),
                                asio::bind_executor(_strand, [self = shared_from_this()](std::error_code ec, std::size_t n) {
                                    self->OnRead(ec, n);
                                }));
    }

    void OnRead(std::error_code ec, std::size_t n) {
        if (_closed) return;
        if (ec) {
            Close(ec == asio::error::eof ? "" : "read failed: " + ec.message());
            return;
        }
        Touch();
        try {
            _assembler.Append(std::span<const std::uint8_t>(_readBuffer.data(), n));
            while (auto frame = _assembler.Next()) {
                Handle(std::move(*frame));
                if (_closed) return;
            }
        } catch (const FormatException& e) {
            Close(std::string("protocol error: ") + e.what());
            return;
        }
        Read();
    }

    void Handle(Frame frame) {
        if (frame.op == Opcode::Hello) {
            Fields f(frame.op, frame.body);
            std::string application = f.String();
            f.String();  // version: for the operator's logs only
            std::string nickname = f.String();
            f.End();
            if (_welcomed) throw FormatException("second hello");
            if (!_server.options.applicationId.empty() && application != _server.options.applicationId) {
                Enqueue(MakeFrame(Opcode::Error, {Value(ErrorCode::ApplicationMismatch),
                                                  Value("this server serves another application")}));
                _closeAfterWrite = true;
                return;
            }
            _welcomed = true;
            _nickname = std::move(nickname);
            Enqueue(MakeFrame(Opcode::Welcome, {Value(_server.Time())}));
            return;
        }
        if (!_welcomed) throw FormatException(std::string(OpcodeName(frame.op)) + " before hello");
        switch (frame.op) {
            case Opcode::Ping: {
                Fields f(frame.op, frame.body);
                double clientTime = f.Double();
                f.End();
                Enqueue(MakeFrame(Opcode::Pong, {Value(clientTime), Value(_server.Time())}));
                return;
            }
            case Opcode::JoinOrCreate: {
                Fields f(frame.op, frame.body);
                JoinRequest request = JoinRequest::Read(f);
                if (_room) LeaveCurrent();
                if (request.room.empty() || request.room.size() > MaxRoomNameBytes) {
                    Enqueue(MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::InvalidRoomName),
                                                           Value("room names are 1 to 256 bytes")}));
                    return;
                }
                _roomName = request.room;
                _server.Join(shared_from_this(), std::move(request.room), request.settings, std::move(request.properties));
                return;
            }
            case Opcode::Leave:
                LeaveCurrent();
                Enqueue(MakeFrame(Opcode::Left, {}));
                return;
            case Opcode::SetNickname: {
                Fields f(frame.op, frame.body);
                _nickname = f.String();
                f.End();
                if (!_room) return;
                break;
            }
            default: break;
        }
        if (!_room) {
            Enqueue(MakeFrame(Opcode::Error, {Value(ErrorCode::NotInRoom),
                                              Value(std::string(OpcodeName(frame.op)) + " outside a room")}));
            return;
        }
        asio::post(_room->strand, [self = shared_from_this(), room = _room, frame = std::move(frame)] {
            try {
                room->logic.Handle(self.get(), frame.op, frame.body);
            } catch (const FormatException& e) {
                self->PostClose(std::string("protocol error: ") + e.what());
            }
        });
    }

    void LeaveCurrent() {
        if (!_room) return;
        _server.LeaveRoom(_room, shared_from_this());
        SetRoom(nullptr);
        _roomName.clear();
    }

    void Enqueue(const FrameBytes& frame) {
        if (_closed) return;
        _queuedBytes += frame->size();
        if (_queuedBytes > _server.options.maxQueuedBytes) {
            Close("more than " + std::to_string(_server.options.maxQueuedBytes) + " bytes wait to be sent");
            return;
        }
        _queue.push_back(frame);
        if (!_writing) WriteNext();
    }

    void WriteNext() {
        _writing = true;
        _buffers.clear();
        while (!_queue.empty() && _sending.size() < 64) {
            _sending.push_back(std::move(_queue.front()));
            _queue.pop_front();
            _buffers.push_back(asio::buffer(*_sending.back()));
        }
        asio::async_write(_socket, _buffers,
                          asio::bind_executor(_strand, [self = shared_from_this()](std::error_code ec, std::size_t n) {
                              self->OnWritten(ec, n);
                          }));
    }

    void OnWritten(std::error_code ec, std::size_t n) {
        _writing = false;
        _sending.clear();
        _queuedBytes -= std::min(_queuedBytes, n);
        if (_closed) return;
        if (ec) {
            Close("write failed: " + ec.message());
        } else if (!_queue.empty()) {
            WriteNext();
        } else if (_closeAfterWrite) {
            Close("");
        }
    }

    void WatchIdle() {
        auto timeout = _server.options.idleTimeout;
        _idle.expires_after(std::max(timeout / 4, std::chrono::milliseconds(20)));
        _idle.async_wait(asio::bind_executor(_strand, [self = shared_from_this(), timeout](std::error_code ec) {
            if (ec || self->_closed) return;
            if (std::chrono::steady_clock::now() - self->_lastActivity > timeout) {
                self->Close("silent for longer than the idle timeout");
                return;
            }
            self->WatchIdle();
        }));
    }

    void Close(const std::string& reason) {
        if (_closed) return;
        _closed = true;
        if (!reason.empty()) _server.Log("connection closed: " + reason);
        std::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        _idle.cancel();
        LeaveCurrent();
        _queue.clear();
        _server.Forget(this);
    }

    RoomServer::Impl& _server;
    tcp::socket _socket;
    Strand _strand;
    FrameAssembler _assembler;
    asio::steady_timer _idle;
    std::array<std::uint8_t, 16384> _readBuffer{};
    std::deque<FrameBytes> _queue;
    std::vector<FrameBytes> _sending;
    std::vector<asio::const_buffer> _buffers;
    std::size_t _queuedBytes = 0;
    bool _writing = false;
    bool _closed = false;
    bool _closeAfterWrite = false;
    bool _welcomed = false;
    std::string _nickname;
    std::string _roomName;
    std::shared_ptr<ServerRoom> _room;
    const void* _roomTag = nullptr;
    std::chrono::steady_clock::time_point _lastActivity;
};

void RoomServer::Impl::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](std::error_code ec, tcp::socket socket) {
        if (stopping) return;
        if (!ec) {
            std::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto session = std::make_shared<Session>(*this, std::move(socket));
            {
                std::lock_guard lock(sessionsMutex);
                sessions[session.get()] = session;
            }
            session->Start();
        } else {
            Log("accept failed: " + ec.message());
        }
        Accept();
    });
}

void RoomServer::Impl::Join(const std::shared_ptr<Session>& session, std::string name, RoomSettings settings,
                            ValueDictionary props) {
    std::shared_ptr<ServerRoom> room;
    bool created = false;
    {
        std::lock_guard lock(roomsMutex);
        auto found = rooms.find(name);
        if (found != rooms.end()) {
            room = found->second;
        } else if (rooms.size() < options.maxRooms) {
            room = std::make_shared<ServerRoom>(io, name, settings, options.roomLimits, [this] { return Time(); });
            rooms.emplace(name, room);
            created = true;
        }
    }
    if (!room) {
        session->Deliver(nullptr, MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::TooManyRooms),
                                                                 Value("the server holds its limit of rooms")}));
        return;
    }
    session->SetRoom(room);
    asio::post(room->strand, [room, session, nickname = session->Nickname(), name = std::move(name), settings,
                              props = std::move(props), created]() mutable {
        if (room->closed) {
            session->Rejoin(std::move(name), settings, std::move(props));
            return;
        }
        room->ttl.cancel();
        room->logic.Join(session, std::move(nickname), props, created);
    });
}

void RoomServer::Impl::LeaveRoom(const std::shared_ptr<ServerRoom>& room, const std::shared_ptr<Session>& session) {
    asio::post(room->strand, [this, room, session] {
        room->logic.Leave(session.get());
        if (room->logic.Empty()) RemoveWhenEmpty(room);
    });
}

void RoomServer::Impl::RemoveWhenEmpty(const std::shared_ptr<ServerRoom>& room) {
    auto remove = [this, room] {
        if (!room->logic.Empty() || room->closed) return;
        std::lock_guard lock(roomsMutex);
        auto found = rooms.find(room->logic.Name());
        if (found != rooms.end() && found->second == room) rooms.erase(found);
        room->closed = true;
    };
    int ttl = room->logic.Settings().emptyRoomTtlMs;
    if (ttl <= 0 || stopping) {
        remove();
        return;
    }
    room->ttl.expires_after(std::chrono::milliseconds(ttl));
    room->ttl.async_wait(asio::bind_executor(room->strand, [remove](std::error_code ec) {
        if (!ec) remove();
    }));
}

void RoomServer::Impl::Forget(Session* session) {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
}

RoomServer::RoomServer(RoomServerOptions options) : _impl(std::make_shared<Impl>(std::move(options))) {}

RoomServer::~RoomServer() { Stop(); }

void RoomServer::Start() {
    Impl& s = *_impl;
    if (!s.threads.empty()) throw InvalidOperationException("the room server runs already");
    std::error_code ec;
    tcp::endpoint endpoint(asio::ip::make_address(s.options.address, ec), s.options.port);
    if (ec) throw ArgumentException("room server address \"" + s.options.address + "\": " + ec.message());
    s.acceptor.open(endpoint.protocol(), ec);
    if (!ec) s.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) s.acceptor.bind(endpoint, ec);
    if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        throw IOException("room server cannot listen on " + s.options.address + ":" + std::to_string(s.options.port) +
                          ": " + ec.message());
    }
    s.port = s.acceptor.local_endpoint(ec).port();
    s.work.emplace(asio::make_work_guard(s.io));
    s.Accept();
    int count = std::max(1, s.options.threads);
    for (int i = 0; i < count; ++i) s.threads.emplace_back([&s] { s.io.run(); });
}

void RoomServer::Stop() {
    Impl& s = *_impl;
    if (s.threads.empty() || s.stopping.exchange(true)) return;
    asio::post(s.io, [&s] {
        std::error_code ignored;
        s.acceptor.close(ignored);
    });
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(s.sessionsMutex);
        for (auto& [raw, weak] : s.sessions) {
            if (auto session = weak.lock()) open.push_back(session);
        }
    }
    for (auto& session : open) session->PostClose("");
    open.clear();
    {
        std::lock_guard lock(s.roomsMutex);
        for (auto& [name, room] : s.rooms) {
            asio::post(room->strand, [room] { room->ttl.cancel(); });
        }
    }
    s.work.reset();
    for (auto& thread : s.threads) thread.join();
    s.threads.clear();
    std::lock_guard lock(s.roomsMutex);
    s.rooms.clear();
}

std::uint16_t RoomServer::Port() const {
    return _impl->port;
}

std::size_t RoomServer::RoomCount() const {
    std::lock_guard lock(_impl->roomsMutex);
    return _impl->rooms.size();
}

std::size_t RoomServer::ConnectionCount() const {
    std::lock_guard lock(_impl->sessionsMutex);
    return _impl->sessions.size();
}

double RoomServer::Time() const { return _impl->Time(); }

}  // namespace Zyvo::Platform::Room
