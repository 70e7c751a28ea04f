#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/room/server/RoomLogic.hpp"

namespace Zyvo::Platform::Room {

struct RoomServerOptions {
    // Loopback by default; a public address is the operator's choice.
    std::string address = "127.0.0.1";
    // 0 picks a free port; Port() tells which.
    std::uint16_t port = 0;
    int threads = 2;
    // Clients must present this application id; empty accepts any.
    std::string applicationId;
    std::size_t maxFrameBytes = 1u << 20;
    // A connection whose unsent frames pass this is too slow to keep.
    std::size_t maxQueuedBytes = 64u << 20;
    std::size_t maxRooms = 10000;
    RoomLimits roomLimits;
    // A connection that sends nothing for this long is closed (clients ping every second).
    std::chrono::milliseconds idleTimeout{30000};
    // Where the server writes what it refuses and why; none keeps it quiet.
    std::function<void(std::string_view)> log;
};

// The authoritative room server: TCP on Asio, length-prefixed frames, one strand per room and one per connection.
// Rooms are independent, so more machines serve more rooms by sharding on the room name.
class RoomServer {
public:
    explicit RoomServer(RoomServerOptions options = {});
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds, listens and starts the threads; returns once connections are accepted. Throws IOException when the
    // address cannot be bound.
    void Start();
    // Closes every connection and joins the threads. Also done by the destructor.
    void Stop();
    std::uint16_t Port() const;
    std::size_t RoomCount() const;
    std::size_t ConnectionCount() const;
    // Seconds since the server started: the room clock.
    double Time() const;

    class Impl;

private:
    std::shared_ptr<Impl> _impl;
};

}  // namespace Zyvo::Platform::Room
