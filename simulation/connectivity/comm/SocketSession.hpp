#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "simulation/connectivity/comm/Socket.hpp"

namespace Zyvo::Util::Comm::detail {

// A server's session: the socket it serves and how it is stopped from another thread. Stop wakes the
// session's waits and shuts the socket, so that its thread ends soon.
struct SocketSession {
    Wake wake;
    std::mutex socketLock;
    std::shared_ptr<Socket> socket;
    std::atomic<bool> stopped{false};
    std::atomic<bool> finished{false};

    std::shared_ptr<Socket> Current() {
        std::lock_guard guard(socketLock);
        return socket;
    }
    void SetCurrent(std::shared_ptr<Socket> value) {
        std::lock_guard guard(socketLock);
        socket = std::move(value);
    }
    void Stop() {
        stopped = true;
        wake.Signal();
        if (auto s = Current()) s->Shutdown();
    }
};

}  // namespace Zyvo::Util::Comm::detail
