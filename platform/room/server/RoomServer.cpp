/*
 * Accepts TCP connections, turns their bytes into frames and routes those frames to rooms held by
 * name. Each connection and each room has its own strand, and the two exchange work by posting to
 * each other, so connection state and room logic need no locks of their own. A frame goes from
 * Read through OnRead to Handle, which answers it or posts it to the room's strand; answers come
 * back through the sink methods into the send queue. Two mutexes guard the room and connection
 * tables, which all io threads share. Start must come before Stop, which closes connections,
 * cancels timers and then joins the threads.
 */
#include "platform/room/server/RoomServer.hpp"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Zyvo::Platform::Room {

namespace {
using asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;
// The pause after a failed accept doubles between these bounds: 10, 20, 40 and so on up to 640 ms,
// then 1000 ms, since 1280 is clamped.
constexpr std::chrono::milliseconds FirstAcceptPause{10};
constexpr std::chrono::milliseconds LongestAcceptPause{1000};
}  // namespace

// A room with the strand that serializes it: logic, both timers and closed are used in handlers on
// that strand. Handlers hold the room by shared_ptr, so it can outlive its entry in the table.
struct ServerRoom {
    ServerRoom(asio::io_context& io, std::string name, RoomSettings settings, RoomLimits limits,
               std::function<double()> clock, std::shared_ptr<std::atomic<int>> creatorRooms)
        : strand(asio::make_strand(io)),
          logic(std::move(name), std::move(settings), limits, std::move(clock)),
          ttl(io),
          grace(io),
          createdBy(std::move(creatorRooms)) {}
    Strand strand;
    RoomLogic logic;
    asio::steady_timer ttl;
    asio::steady_timer grace;                     // the end of the next away member's grace period
    // Shared rather than a pointer to the session, because a room can outlast its creator and
    // still has to lower the count when it is removed.
    std::shared_ptr<std::atomic<int>> createdBy;  // the count of rooms of the connection that created it
    bool closed = false;  // removed from the server: a join that reaches it goes round again
};

class Session;

// State shared by all io threads. roomsMutex guards rooms and sessionsMutex guards sessions,
// admitted and full; no code here holds both at once, so there is no lock order to keep.
class RoomServer::Impl {
public:
    explicit Impl(RoomServerOptions o) : options(std::move(o)), acceptor(io) {
        // Time() counts from construction, not from Start. The steady clock keeps grace deadlines
        // from moving when the system time is changed.
        started = std::chrono::steady_clock::now();
    }

    // Called from handlers on any io thread, so with several threads the callback can be entered
    // by more than one at a time.
    void Log(std::string_view text) const {
        if (options.log) options.log(text);
    }
    double Time() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    void Accept();
    void Join(const std::shared_ptr<Session>& session, JoinRequest request);
    // The member leaves (explicitly), or its connection ended and it is away for the grace period.
    void LeaveRoom(const std::shared_ptr<ServerRoom>& room, const std::shared_ptr<Session>& session,
                   bool dropped);
    void WatchGrace(const std::shared_ptr<ServerRoom>& room);
    void RemoveWhenEmpty(const std::shared_ptr<ServerRoom>& room);
    void Forget(Session* session, bool admitted);

    RoomServerOptions options;
    std::chrono::steady_clock::time_point started;
    std::atomic<bool> stopping{false};
    std::uint16_t port = 0;
    mutable std::mutex roomsMutex;
    std::unordered_map<std::string, std::shared_ptr<ServerRoom>> rooms;
    mutable std::mutex sessionsMutex;
    // Weak, so the table does not keep a connection alive; its pending handlers do. Close removes
    // the entry through Forget.
    std::unordered_map<Session*, std::weak_ptr<Session>> sessions;
    std::size_t admitted = 0;  // sessions not turned away for the connection limit
    bool full = false;         // the limit was reached and said so in the log
    // Used by the accept handler alone, and one accept is pending at a time, so it needs no lock.
    std::chrono::milliseconds acceptPause{0};
    std::vector<std::thread> threads;
    // Declared last, so that handlers still queued in it go before the state they point to.
    asio::io_context io;
    // The guard, the acceptor and the timer are built on io, so they are declared after it: they
    // are constructed later and destroyed earlier.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor;
    asio::steady_timer acceptTimer{io};
};

// One client connection. Its state belongs to _strand: the sink methods, which rooms call from
// their own strands, post there before touching anything, while SetRoom and the private methods
// expect to be on it already. Each pending handler holds a shared_ptr to the session, which lives
// until the last of them and the last room reference are gone.
class Session final : public MemberSink, public std::enable_shared_from_this<Session> {
public:
    Session(RoomServer::Impl& server, tcp::socket socket, bool admitted)
        : _server(server),
          _socket(std::move(socket)),
          _strand(asio::make_strand(_server.io)),
          _assembler(server.options.maxFrameBytes),
          _idle(_server.io),
          _admitted(admitted) {}

    // Separate from the constructor because shared_from_this needs a shared_ptr that already owns
    // the session.
    void Start() {
        asio::dispatch(_strand, [self = shared_from_this()] {
            self->_opened = std::chrono::steady_clock::now();
            self->Touch();
            // Started before the admission check, so a refused client that does not take its error
            // frame is still closed by the hello timeout.
            self->WatchIdle();
            if (!self->_admitted) {
                self->Enqueue(
                    MakeFrame(Opcode::Error, {Value(ErrorCode::ServerFull),
                                              Value("the server serves as many connections as it takes")}));
                // Setting this after Enqueue is early enough: the write's completion runs on this
                // strand, so OnWritten cannot come before this handler ends. Without a Read,
                // nothing the client sends is looked at.
                self->_closeAfterWrite = true;
                return;
            }
            self->Read();
        });
    }

    void Deliver(const void* room, const FrameBytes& frame) override {
        asio::post(_strand, [self = shared_from_this(), room, frame] {
            // Checked here and not when the room calls, because the connection may leave while the
            // frame waits on the strand.
            if (room != self->_roomTag) return;  // a room this connection has left
            self->Enqueue(frame);
        });
    }

    void Replay(const void* room, std::vector<FrameBytes> frames) override {
        asio::post(_strand, [self = shared_from_this(), room, frames = std::move(frames)] {
            if (room != self->_roomTag || self->_closed) return;
            // Marked as not counted, so the replay of a large room does not push a new member over
            // maxQueuedBytes. Pushing to the queue directly also bypasses the limit check in
            // Enqueue.
            for (const FrameBytes& frame : frames) self->_queue.push_back({frame, false});
            if (!self->_writing) self->WriteNext();
        });
    }

    void JoinResult(const void* room, int actor) override {
        asio::post(_strand, [self = shared_from_this(), room, actor] {
            // An actor of 0 detaches the connection without going through LeaveRoom; any other
            // number changes nothing here.
            if (actor == 0 && room == self->_roomTag) {
                self->_room.reset();
                self->_roomTag = nullptr;
            }
        });
    }

    void Displaced(const void* room) override {
        asio::post(_strand, [self = shared_from_this(), room] {
            if (room != self->_roomTag) return;
            // Detach before closing: Close calls LeaveCurrent, which would otherwise post a drop
            // to the room for a member that another connection now holds.
            self->SetRoom(nullptr);
            self->Close("its member rejoined on another connection");
        });
    }

    void PostClose(std::string reason) {
        asio::post(_strand, [self = shared_from_this(), reason = std::move(reason)] { self->Close(reason); });
    }

    // Runs on the strand: a join that found its room closed goes round again.
    void Rejoin(JoinRequest request) {
        asio::post(_strand, [self = shared_from_this(), request = std::move(request)]() mutable {
            // The client may have left or asked for another room meanwhile. Leaving clears
            // _roomName, which then differs from the requested name, as that is never empty here.
            if (self->_closed || self->_roomName != request.room) return;
            self->_server.Join(self, std::move(request));
        });
    }

    void SetRoom(std::shared_ptr<ServerRoom> room) {
        _room = std::move(room);
        // The address of the logic serves as the tag that the sink methods compare with their room
        // argument. Holding _room keeps that address from being reused while the tag is set.
        _roomTag = _room ? &_room->logic : nullptr;
        if (!_room) _roomName.clear();
    }
    const std::string& Nickname() const { return _nickname; }
    // The rooms this connection created that still exist.
    const std::shared_ptr<std::atomic<int>>& CreatedRooms() const { return _createdRooms; }
    bool Admitted() const { return _admitted; }

private:
    struct Outgoing {
        FrameBytes frame;
        bool counted = true;  // part of the backlog of a slow receiver; a join replay is not
    };

    void Touch() { _lastActivity = std::chrono::steady_clock::now(); }

    void Read() {
        _socket.async_read_some(
            asio::buffer(_readBuffer),
            asio::bind_executor(_strand, [self = shared_from_this()](std::error_code ec, std::size_t n) {
                self->OnRead(ec, n);
            }));
    }

    void OnRead(std::error_code ec, std::size_t n) {
        if (_closed) return;
        if (ec) {
            // An orderly end of stream gives an empty reason, which Close does not log.
            Close(ec == asio::error::eof ? "" : "read failed: " + ec.message());
            return;
        }
        Touch();
        try {
            _assembler.Append(std::span<const std::uint8_t>(_readBuffer.data(), n));
            // One read can complete several frames or none. The loop stops as soon as a frame
            // closes the connection or marks it for closing, and then no further read is started.
            while (auto frame = _assembler.Next()) {
                Handle(std::move(*frame));
                if (_closed || _closeAfterWrite) return;
            }
        } catch (const FormatException& e) {
            Close(std::string("protocol error: ") + e.what());
            return;
        }
        Read();
    }

    // Sends an error and keeps the connection open; a caller that wants it to end sets
    // _closeAfterWrite as well.
    void Refuse(int code, std::string message) {
        Enqueue(MakeFrame(Opcode::Error, {Value(code), Value(std::move(message))}));
    }

    // Answers what concerns the connection itself and passes the rest to its room. Hello must come
    // first and just once. Breaches of the protocol throw and end the connection through OnRead,
    // while requests that are merely refused get an error frame and the connection stays, except
    // for an application mismatch.
    void Handle(Frame frame) {
        if (frame.op == Opcode::Hello) {
            Fields f(frame.op, frame.body);
            std::string application = f.String();
            f.String();  // version: for the operator's logs only
            std::string nickname = f.String();
            f.End();
            if (_welcomed) throw FormatException("second hello");
            if (!_server.options.applicationId.empty() && application != _server.options.applicationId) {
                Refuse(ErrorCode::ApplicationMismatch, "this server serves another application");
                _closeAfterWrite = true;
                return;
            }
            if (nickname.size() > MaxNameBytes)
                throw FormatException("hello frame: the nickname is over 256 bytes");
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
                // The old room is left before the new request is checked, so a join that then
                // fails leaves the client in no room. It also has to precede the assignment of
                // _roomName, which leaving clears.
                if (_room) LeaveCurrent();
                if (request.room.empty() || request.room.size() > MaxNameBytes) {
                    Enqueue(MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::InvalidRoomName),
                                                           Value("room names are 1 to 256 bytes")}));
                    return;
                }
                if (std::string problem = request.Problem(); !problem.empty()) {
                    Enqueue(MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::BadRequest), Value(problem)}));
                    return;
                }
                _roomName = request.room;
                _server.Join(shared_from_this(), std::move(request));
                return;
            }
            case Opcode::Leave:
                // Does nothing outside a room, yet Left is sent in either case. Frames from the
                // old room still waiting on the strand no longer match the tag and are discarded,
                // so none of them follows Left.
                LeaveCurrent();
                Enqueue(MakeFrame(Opcode::Left, {}));
                return;
            case Opcode::SetNickname: {
                Fields f(frame.op, frame.body);
                std::string nickname = f.String();
                f.End();
                if (nickname.size() > MaxNameBytes) {
                    Refuse(ErrorCode::BadRequest, "nicknames are at most 256 bytes");
                    return;
                }
                _nickname = std::move(nickname);
                // Outside a room the name is just kept for the next join; inside one the same
                // frame also goes on to the room.
                if (!_room) return;
                break;
            }
            default:
                break;
        }
        if (!_room) {
            Refuse(ErrorCode::NotInRoom, std::string(OpcodeName(frame.op)) + " outside a room");
            return;
        }
        // The room is captured by value because _room may change before the handler runs.
        // FormatException is caught here since it would otherwise leave io.run() and end the
        // process, and PostClose is used because this is the room's strand, not the connection's.
        asio::post(_room->strand, [self = shared_from_this(), room = _room, frame = std::move(frame)] {
            try {
                room->logic.Handle(self.get(), frame.op, frame.body);
            } catch (const FormatException& e) {
                self->PostClose(std::string("protocol error: ") + e.what());
            }
        });
    }

    // An explicit leave takes the member out at once; a connection that ends leaves it away for a rejoin.
    void LeaveCurrent(bool dropped = false) {
        if (!_room) return;
        _server.LeaveRoom(_room, shared_from_this(), dropped);
        SetRoom(nullptr);
    }

    void Enqueue(const FrameBytes& frame) {
        if (_closed) return;
        // Counts frames in the queue as well as those being written. With the default limit of
        // 67108864 bytes, 67108800 waiting and a frame of 100 give 67108900, so the connection is
        // closed.
        _queuedBytes += frame->size();
        if (_queuedBytes > _server.options.maxQueuedBytes) {
            Close("more than " + std::to_string(_server.options.maxQueuedBytes) + " bytes wait to be sent");
            return;
        }
        _queue.push_back({frame, true});
        if (!_writing) WriteNext();
    }

    // Gathers up to 64 frames into one write. One write runs at a time, with _writing as the
    // guard, because overlapping async_write calls could interleave their bytes. _sending is empty
    // on entry, as OnWritten clears it.
    void WriteNext() {
        _writing = true;
        _buffers.clear();
        _sendingCounted = 0;
        while (!_queue.empty() && _sending.size() < 64) {
            Outgoing next = std::move(_queue.front());
            _queue.pop_front();
            if (next.counted) _sendingCounted += next.frame->size();
            _sending.push_back(std::move(next.frame));
            // The buffer refers to the bytes behind the frame handle, which stay in place when
            // _sending grows. _sending must keep the handles until OnWritten.
            _buffers.push_back(asio::buffer(*_sending.back()));
        }
        asio::async_write(
            _socket, _buffers,
            asio::bind_executor(_strand, [self = shared_from_this()](std::error_code ec, std::size_t) {
                self->OnWritten(ec);
            }));
    }

    void OnWritten(std::error_code ec) {
        _writing = false;
        _sending.clear();
        // The batch leaves the backlog once it has been written whole, not as it is sent piece by
        // piece. Replayed frames were never added, so _sendingCounted leaves them out.
        _queuedBytes -= std::min(_queuedBytes, _sendingCounted);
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
        auto idle = _server.options.idleTimeout;
        auto hello = _server.options.helloTimeout;
        // Polls at a quarter of the shorter limit, but no faster than every 20 ms. With the
        // defaults that is 5000 / 4 = 1250 ms, so a timeout can be noticed about that much late.
        _idle.expires_after(std::max(std::min(idle, hello) / 4, std::chrono::milliseconds(20)));
        _idle.async_wait(
            asio::bind_executor(_strand, [self = shared_from_this(), idle, hello](std::error_code ec) {
                if (ec || self->_closed) return;
                auto now = std::chrono::steady_clock::now();
                if (!self->_welcomed && now - self->_opened > hello) {
                    self->Close("no hello within " + std::to_string(hello.count()) + " ms");
                    return;
                }
                if (now - self->_lastActivity > idle) {
                    self->Close("silent for longer than the idle timeout");
                    return;
                }
                self->WatchIdle();
            }));
    }

    // Ends the connection once; later calls return at the flag. Canceling the timer and closing
    // the socket make pending handlers finish and release the session. The member is dropped
    // rather than removed, which leaves it its grace period.
    void Close(const std::string& reason) {
        if (_closed) return;
        _closed = true;
        if (!reason.empty()) _server.Log("connection closed: " + reason);
        std::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        _idle.cancel();
        LeaveCurrent(true);
        // _sending is left alone, because an unfinished write may still refer to its bytes until
        // OnWritten runs.
        _queue.clear();
        _server.Forget(this, _admitted);
    }

    RoomServer::Impl& _server;
    tcp::socket _socket;
    Strand _strand;
    FrameAssembler _assembler;
    asio::steady_timer _idle;
    bool _admitted;
    std::array<std::uint8_t, 16384> _readBuffer{};
    std::deque<Outgoing> _queue;
    std::vector<FrameBytes> _sending;
    std::vector<asio::const_buffer> _buffers;
    std::size_t _queuedBytes = 0;
    std::size_t _sendingCounted = 0;
    bool _writing = false;
    bool _closed = false;
    bool _closeAfterWrite = false;
    bool _welcomed = false;
    std::string _nickname;
    std::string _roomName;
    std::shared_ptr<ServerRoom> _room;
    const void* _roomTag = nullptr;
    std::shared_ptr<std::atomic<int>> _createdRooms = std::make_shared<std::atomic<int>>(0);
    std::chrono::steady_clock::time_point _opened;
    std::chrono::steady_clock::time_point _lastActivity;
};

void RoomServer::Impl::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](std::error_code ec, tcp::socket socket) {
        // Closing the acceptor in Stop completes the pending accept with operation_aborted, which
        // ends the chain of accepts.
        if (stopping || ec == asio::error::operation_aborted) return;
        if (ec) {
            // Out of file descriptors, typically: the pending connection stays queued, so pause instead of
            // failing again at once.
            acceptPause = std::clamp(acceptPause * 2, FirstAcceptPause, LongestAcceptPause);
            Log("accept failed: " + ec.message() + "; trying again in " +
                std::to_string(acceptPause.count()) + " ms");
            acceptTimer.expires_after(acceptPause);
            acceptTimer.async_wait([this](std::error_code e) {
                if (!e && !stopping) Accept();
            });
            return;
        }
        acceptPause = std::chrono::milliseconds(0);
        std::error_code ignored;
        // Turns off Nagle's algorithm, so small frames are not held back to be merged with later
        // ones.
        socket.set_option(tcp::no_delay(true), ignored);
        bool admit = false;
        std::shared_ptr<Session> session;
        {
            std::lock_guard lock(sessionsMutex);
            admit = admitted < options.maxConnections;
            if (admit) {
                ++admitted;
                full = false;
            } else if (!full) {
                full = true;
                Log("connections refused: the server holds its limit of " +
                    std::to_string(options.maxConnections));
            }
            session = std::make_shared<Session>(*this, std::move(socket), admit);
            // Refused connections are listed too, so Stop can close them and ConnectionCount
            // includes them, but they do not raise admitted.
            sessions[session.get()] = session;
        }
        // Called after the lock is released: dispatch may run the session's first steps on this
        // thread, and a Close among them takes sessionsMutex in Forget.
        session->Start();
        Accept();
    });
}

// Finds or creates the room and posts the join to its strand. Runs on the session's strand, as it
// reads and sets session state directly. Lookup, limits and insertion share one lock, so two
// clients asking for the same new name get one room, and just one of them has created set.
void RoomServer::Impl::Join(const std::shared_ptr<Session>& session, JoinRequest request) {
    std::shared_ptr<ServerRoom> room;
    bool created = false;
    std::string refusal;
    {
        std::lock_guard lock(roomsMutex);
        auto found = rooms.find(request.room);
        if (found != rooms.end()) {
            room = found->second;
        } else if (rooms.size() >= options.maxRooms) {
            refusal = "the server holds its limit of rooms";
        } else if (session->CreatedRooms()->load() >= options.maxRoomsPerConnection) {
            refusal = "this connection has created " + std::to_string(options.maxRoomsPerConnection) +
                      " rooms that still exist, its limit";
        } else {
            room = std::make_shared<ServerRoom>(
                io, request.room, request.settings, options.roomLimits, [this] { return Time(); },
                session->CreatedRooms());
            // Raised under roomsMutex, as it is lowered in RemoveWhenEmpty, so the check above and
            // this step cannot be split by another change.
            ++*room->createdBy;
            rooms.emplace(request.room, room);
            created = true;
        }
    }
    if (!room) {
        session->Deliver(nullptr,
                         MakeFrame(Opcode::JoinFailed, {Value(ErrorCode::TooManyRooms), Value(refusal)}));
        return;
    }
    // Set before the join is posted, so the tag is in place when the room's answers arrive.
    session->SetRoom(room);
    asio::post(room->strand, [room, session, nickname = session->Nickname(), request = std::move(request),
                              created]() mutable {
        // The room was removed between the lookup and this handler. The session looks the name up
        // again, which finds a newer room or creates one.
        if (room->closed) {
            session->Rejoin(std::move(request));
            return;
        }
        // The room is in use again, so its pending removal is called off.
        room->ttl.cancel();
        room->logic.Join(session, std::move(nickname), request.properties, created, request.rejoinActor,
                         request.rejoinToken);
    });
}

// Posted from the session's strand like the join, so a leave cannot overtake the join that came
// before it on the same room.
void RoomServer::Impl::LeaveRoom(const std::shared_ptr<ServerRoom>& room,
                                 const std::shared_ptr<Session>& session, bool dropped) {
    asio::post(room->strand, [this, room, session, dropped] {
        // During shutdown a dropped member is removed at once, because a grace timer would keep
        // the threads from ending.
        if (dropped && !stopping) {
            room->logic.Drop(session.get());
            WatchGrace(room);
        } else {
            room->logic.Leave(session.get());
        }
        if (room->logic.Empty()) RemoveWhenEmpty(room);
    });
}

// Arms the timer for the earliest away deadline, and again after each expiry while one remains.
// Resetting it cancels the previous wait, whose handler sees an error and returns. Must run on the
// room's strand.
void RoomServer::Impl::WatchGrace(const std::shared_ptr<ServerRoom>& room) {
    std::optional<double> deadline = room->logic.NextAwayDeadline();
    if (!deadline) return;
    // The extra millisecond makes the timer fire just past the deadline: at time 10.0 a deadline
    // of 12.5 gives 2.501 s. A deadline already past gives 0.001 s.
    auto wait = std::chrono::duration<double>(std::max(0.0, *deadline - Time()) + 0.001);
    room->grace.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait));
    room->grace.async_wait(asio::bind_executor(room->strand, [this, room](std::error_code ec) {
        if (ec || room->closed || stopping) return;
        room->logic.ExpireAway();
        if (room->logic.Empty()) {
            RemoveWhenEmpty(room);
        } else {
            WatchGrace(room);
        }
    }));
}

// Removes an empty room now, or after its time to live if it has one. Must run on the room's
// strand, where a join cannot come between the check for emptiness and the removal.
void RoomServer::Impl::RemoveWhenEmpty(const std::shared_ptr<ServerRoom>& room) {
    auto remove = [this, room] {
        // Checked again because canceling a timer does not recall a handler that is already
        // queued, so a member may have joined since. The closed check keeps the creator's count
        // from being lowered twice.
        if (!room->logic.Empty() || room->closed) return;
        std::lock_guard lock(roomsMutex);
        auto found = rooms.find(room->logic.Name());
        // Compares the room as well as the name, so an entry that belongs to another room stays.
        if (found != rooms.end() && found->second == room) rooms.erase(found);
        room->closed = true;
        --*room->createdBy;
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

void RoomServer::Impl::Forget(Session* session, bool wasAdmitted) {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
    if (wasAdmitted) --admitted;
}

RoomServer::RoomServer(RoomServerOptions options) : _impl(std::make_shared<Impl>(std::move(options))) {
    // The server's frame limit replaces whatever the caller put in roomLimits, so rooms and
    // connections work with the same number.
    _impl->options.roomLimits.maxFrameBytes = _impl->options.maxFrameBytes;
}

RoomServer::~RoomServer() { Stop(); }

void RoomServer::Start() {
    Impl& s = *_impl;
    if (!s.threads.empty()) throw InvalidOperationException("the room server runs already");
    const RoomLimits& limits = s.options.roomLimits;
    if (limits.maxMembers < 1) throw ArgumentException("rooms must take at least one member");
    if (s.options.maxFrameBytes <= 2 * RelayHeadroom) {
        throw ArgumentException("the frame limit must be more than " + std::to_string(2 * RelayHeadroom) +
                                " bytes");
    }
    // The limits are checked before the socket is opened, so a bad combination throws without the
    // port having been taken.
    if (std::size_t worst = limits.WorstJoinedFrameBytes(); worst > s.options.maxFrameBytes) {
        throw ArgumentException("with " + std::to_string(limits.maxMembers) + " members of " +
                                std::to_string(limits.maxPropertyBytesPerMember) + " property bytes, " +
                                std::to_string(limits.maxPropertyBytes) + " bytes of room properties and " +
                                std::to_string(limits.maxHandedOnViews) +
                                " handed-on views a joined frame may take " + std::to_string(worst) +
                                " bytes, more than the frame limit of " +
                                std::to_string(s.options.maxFrameBytes));
    }
    std::error_code ec;
    tcp::endpoint endpoint(asio::ip::make_address(s.options.address, ec), s.options.port);
    if (ec) throw ArgumentException("room server address \"" + s.options.address + "\": " + ec.message());
    s.acceptor.open(endpoint.protocol(), ec);
    // Each step runs just when the ones before it succeeded, so ec still holds the first failure
    // when it is reported.
    if (!ec) s.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) s.acceptor.bind(endpoint, ec);
    if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        throw IOException("room server cannot listen on " + s.options.address + ":" +
                          std::to_string(s.options.port) + ": " + ec.message());
    }
    // Read back from the socket, because for port 0 the system picks the number at bind.
    s.port = s.acceptor.local_endpoint(ec).port();
    // Keeps io.run() from returning while no handler is pending; Stop releases it.
    s.work.emplace(asio::make_work_guard(s.io));
    s.Accept();
    int count = std::max(1, s.options.threads);
    for (int i = 0; i < count; ++i) s.threads.emplace_back([&s] { s.io.run(); });
}

void RoomServer::Stop() {
    Impl& s = *_impl;
    // Returns at once if the server is not running or another call is already stopping it, which
    // makes the destructor's call after an explicit Stop harmless.
    if (s.threads.empty() || s.stopping.exchange(true)) return;
    asio::post(s.io, [&s] {
        std::error_code ignored;
        s.acceptor.close(ignored);
        s.acceptTimer.cancel();
    });
    // Strong references are collected under the lock and used after it, so the closing connections
    // can take sessionsMutex in Forget.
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
            // Timers are canceled on the room's strand, where they are used. A grace period or
            // time to live still running would hold up the join below.
            asio::post(room->strand, [room] {
                room->ttl.cancel();
                room->grace.cancel();
            });
        }
    }
    // Without the guard, each run() returns once the remaining handlers, closes and leaves
    // included, are done.
    s.work.reset();
    for (auto& thread : s.threads) thread.join();
    s.threads.clear();
    std::lock_guard lock(s.roomsMutex);
    // rooms is declared before io and so would be destroyed after it, while the rooms own timers
    // that need io. Clearing the table here releases its rooms while io still exists.
    s.rooms.clear();
}

std::uint16_t RoomServer::Port() const { return _impl->port; }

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
