#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"
#include "simulation/connectivity/comm/SessionThreads.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class Socket;
}

// Receives datagrams on a receiver thread, on Port of one local IPv4 address, and answers a given endpoint
// or the last sender. The address is IPAddressString when one was set; otherwise the first local address
// beginning with "192", as the address lister gives them (the host's interfaces unless replaced).
class BaseCommUdpServer {
  public:
    static constexpr int MAXBUFFERSIZE = 1024;
    // Datagrams are received whole, up to the largest UDP payload.
    static constexpr int ReceiveCapacity = 65536;

    BaseCommUdpServer();
    virtual ~BaseCommUdpServer();
    BaseCommUdpServer(const BaseCommUdpServer&) = delete;
    BaseCommUdpServer& operator=(const BaseCommUdpServer&) = delete;

    // (the sender's endpoint, the datagram, its length); raised on the receiver thread.
    Zyvo::Event<const IPEndPoint&, const std::vector<std::uint8_t>&, int> DataReceived;
    Zyvo::Event<BaseCommUdpServer&, const std::string&> StatusChanged;

    virtual void StartListening();
    virtual void Disconnect();
    void DisconnectAndReEstablish();
    // One datagram to the destination, or to the last sender without one.
    virtual void Send(const std::vector<std::uint8_t>& buffer, const std::optional<IPEndPoint>& destination);
    virtual void Dispose();

    std::string IPAddressString() const;
    void SetIPAddressString(const std::string& value);
    // Replaces the listing of the host's IPv4 addresses.
    void SetAddressLister(std::function<std::vector<std::string>()> lister);
    int Port() const { return _port.load(); }
    void SetPort(int value);
    bool Connected() const { return _connected.load(); }
    void SetConnected(bool value) { _connected.store(value); }
    std::string Status() const { return _status.Get(); }
    void SetStatus(const std::string& value);
    std::optional<IPEndPoint> LastEndPoint() const;

  protected:
    virtual void Reading();
    void Disconnect(bool reconnect);

  private:
    struct Session;
    void Run(const std::shared_ptr<Session>& session);
    void Failed();

    mutable std::recursive_mutex _lock;
    // Set by the destructor: no new connection or listening period begins.
    std::atomic<bool> _closing{false};
    mutable std::mutex _sessionLock;
    std::shared_ptr<Session> _session;
    detail::SessionThreads<Session> _threads;
    std::function<std::vector<std::string>()> _lister;

    std::atomic<int> _port{3001};
    std::string _ipAddressString = "127.0.0.1";
    bool _addressSet = false;
    detail::StatusValue _status;
    std::atomic<bool> _connected{false};
    std::atomic<bool> donotreconnect{false};
    std::optional<IPEndPoint> _lastEndPoint;
};

}  // namespace Zyvo::Util::Comm
