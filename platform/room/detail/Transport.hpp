#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/room/protocol/Frame.hpp"
#include "platform/room/server/RoomLogic.hpp"

namespace Zyvo::Platform::Room {

// Why a client lost its connection.
enum class DisconnectCause {
    None,
    ClientRequest,   // Disconnect() or a switch to offline mode
    ConnectFailed,   // the server could not be reached
    ConnectionLost,  // the connection broke or the server closed it
    ProtocolError,   // the server sent what this client cannot read
    Refused,         // the server turned the client away (another application)
};
std::string_view CauseName(DisconnectCause cause);

namespace detail {

// One thing for the main thread: a frame, or the end of the connection.
struct Incoming {
    std::uint64_t generation = 0;
    bool closed = false;
    Opcode op{};
    std::vector<std::uint8_t> body;
    DisconnectCause cause = DisconnectCause::None;
    std::string detail;
};

// The hand-over from a connection's thread to the main thread.
class Inbox {
public:
    void Push(Incoming item);
    std::deque<Incoming> Take();
    // Blocks until something is there or the time is up.
    bool Wait(std::chrono::milliseconds timeout);

private:
    std::mutex _lock;
    std::condition_variable _ready;
    std::deque<Incoming> _items;
};

class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(const FrameBytes& frame) = 0;
};

// TCP to a room server: its own thread runs the socket; frames are cut there and handed over whole.
std::unique_ptr<Transport> ConnectTcp(const std::string& host, std::uint16_t port, std::size_t maxFrameBytes,
                                      std::shared_ptr<Inbox> inbox, std::uint64_t generation);

// Offline mode: a room of this client alone, run by the same room rules on the main thread.
std::unique_ptr<Transport> ConnectLocal(std::shared_ptr<Inbox> inbox, std::uint64_t generation,
                                        std::function<double()> clock);

}  // namespace detail
}  // namespace Zyvo::Platform::Room
