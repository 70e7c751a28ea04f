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
    // The largest frame the server takes, and the largest it sends (rooms refuse requests whose relay would
    // be larger), so it fits the receive limit of a client with the same setting.
    std::size_t maxFrameBytes = 1u << 20;
    // A connection whose unsent frames pass this is too slow to keep. What a room replays to a joiner is
    // written as the socket takes it and does not count.
    std::size_t maxQueuedBytes = 64u << 20;
    std::size_t maxRooms = 10000;
    // Connections at once; one more is told the server is full and closed.
    std::size_t maxConnections = 1000;
    // Rooms one connection has created that still exist, kept by their time to live included.
    int maxRoomsPerConnection = 16;
    // Members, budgets, the longest empty-room time to live and the rejoin grace period of every room.
    // maxFrameBytes above is the rooms' frame limit; the limits must let a joined frame fit it (Start
    // checks).
    RoomLimits roomLimits;
    // A connection that has not said hello within this time is closed.
    std::chrono::milliseconds helloTimeout{5000};
    // A connection that sends nothing for this long is closed (clients ping every second).
    std::chrono::milliseconds idleTimeout{30000};
    // Where the server writes what it refuses and why; none keeps it quiet.
    std::function<void(std::string_view)> log;
};

// The authoritative room server: TCP on Asio, length-prefixed frames, one strand per room and one per
// connection. Rooms are independent, so more machines serve more rooms by sharding on the room name.
class RoomServer {
public:
    explicit RoomServer(RoomServerOptions options = {});
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds, listens and starts the threads; returns once connections are accepted. Throws IOException when
    // the address cannot be bound, ArgumentException when the limits do not fit together. When accepting
    // fails (no file descriptors left) the server tries again after a pause that doubles from 10 ms up to 1
    // s.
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
