#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"

namespace Zyvo::Util::Comm::detail {

// The settings, status and session that the TCP and the UDP server share. Owner is the server, the
// sender of StatusChanged; it has a virtual Disconnect(). A session is one listening period; the server's
// handlers check that theirs is still the current one.
template <class Owner, class Session>
class ServerCore {
public:
    // (sender, status)
    Zyvo::Event<Owner&, const std::string&> StatusChanged;

    std::string IPAddressString() const {
        std::lock_guard guard(_sessionLock);
        return _ipAddressString;
    }
    void SetIPAddressString(const std::string& value) {
        std::lock_guard guard(_sessionLock);
        _ipAddressString = value;
        _addressSet = true;
    }
    int Port() const { return _port.load(); }
    // A different port disconnects first.
    void SetPort(int value) {
        if (value == _port.load()) return;
        static_cast<Owner&>(*this).Disconnect();
        _port.store(value);
    }
    bool Connected() const { return _connected.load(); }
    void SetConnected(bool value) { _connected.store(value); }
    std::string Status() const { return _status.Get(); }
    void SetStatus(const std::string& value) {
        if (_status.Set(value)) StatusChanged.Raise(static_cast<Owner&>(*this), value);
    }

protected:
    explicit ServerCore(int port) : _port(port) {}
    ~ServerCore() = default;

    std::shared_ptr<Session> CurrentSession() const {
        std::lock_guard guard(_sessionLock);
        return _session;
    }

    mutable std::recursive_mutex _lock;
    // Set by the destructor: no new connection or listening period begins.
    std::atomic<bool> _closing{false};
    // Guards the session and the settings a session starts from.
    mutable std::mutex _sessionLock;
    std::shared_ptr<Session> _session;
    std::atomic<int> _port;
    std::string _ipAddressString = "127.0.0.1";
    // Whether IPAddressString was set rather than left at its default.
    bool _addressSet = false;
    StatusValue _status;
    std::atomic<bool> _connected{false};
    std::atomic<bool> donotreconnect{false};
};

// Runs one send of a server. A broken or closed transport is logged and reconnect is called; any other
// failure is only logged.
void SendGuarded(const std::function<void()>& send, const std::function<void()>& reconnect);

}  // namespace Zyvo::Util::Comm::detail
