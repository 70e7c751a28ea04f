#pragma once

#include <memory>
#include <mutex>

#include "simulation/connectivity/comm/detail/TcpStream.hpp"

namespace Zyvo::Util::Comm::detail {

// The stream of one connection of an endpoint, once it has one, and whether the endpoint has stopped it:
// a stopped connection reports nothing more. Its operations may be called from any thread.
class StreamSlot {
public:
    std::shared_ptr<TcpStream> Stream() {
        std::lock_guard guard(_lock);
        return _stream;
    }
    bool Stopped() {
        std::lock_guard guard(_lock);
        return _stopped;
    }
    // Keeps the stream unless stopped or holding one already; false then, and the caller closes it.
    bool Take(std::shared_ptr<TcpStream> stream) {
        std::lock_guard guard(_lock);
        if (_stopped || _stream) return false;
        _stream = std::move(stream);
        return true;
    }
    // Marks the connection stopped and closes its stream quietly.
    void StopStream() {
        std::shared_ptr<TcpStream> stream;
        {
            std::lock_guard guard(_lock);
            _stopped = true;
            stream = _stream;
        }
        if (stream) stream->Close(true);
    }

private:
    std::mutex _lock;
    bool _stopped = false;
    std::shared_ptr<TcpStream> _stream;
};

}  // namespace Zyvo::Util::Comm::detail
