#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class IoThreads;
class UdpSocket;
}  // namespace detail

// The state handed to a receive: the local endpoint the socket is bound to, and the socket.
struct UdpState {
    IPEndPoint e;
    std::shared_ptr<detail::UdpSocket> u;
};

// Waits for single datagrams on a port. Its send operation is empty, for a derived class to fill. The
// receive completes on a thread of the client's own.
//
// Do not destroy a client from inside one of its own handlers.
class BaseCommUdpClient {
public:
    // Datagrams are received whole, up to the largest UDP payload.
    static constexpr int ReceiveCapacity = 65536;

    BaseCommUdpClient();
    virtual ~BaseCommUdpClient();
    BaseCommUdpClient(const BaseCommUdpClient&) = delete;
    BaseCommUdpClient& operator=(const BaseCommUdpClient&) = delete;

    // (sender, the datagram, its length); raised on the receive's completion thread.
    Zyvo::Event<BaseCommUdpClient&, const std::vector<std::uint8_t>&, int> DataReceived;
    Zyvo::Event<BaseCommUdpClient&, const std::string&> ClientStatusChanged;

    // Binds a socket to Port on every local IPv4 address and blocks until one datagram has arrived (or
    // Disconnect is called). A port that cannot be bound is an IOException. Not from a handler.
    void ReceiveMessages();
    // The completion of a receive: raises DataReceived and ends the wait of ReceiveMessages.
    void ReceiveCallback(const UdpState& state, const std::vector<std::uint8_t>& datagram,
                         const IPEndPoint& from);
    // Waits while Connected, then disconnects.
    void Reading();
    virtual void Send(const std::vector<std::uint8_t>& buffer);
    virtual void Send(const std::string& text);
    void Disconnect();
    void Dispose();

    std::string IpString() const;
    void SetIpString(const std::string& value);
    int Port() const { return _port.load(); }
    void SetPort(int value);
    bool Connected() const { return _connected.load(); }
    void SetConnected(bool value);
    int ReadLength() const { return _readLength.load(); }
    void SetReadLength(int value) { _readLength.store(value); }
    std::string LastReadData() const;
    void SetLastReadData(const std::string& value);
    std::string Status() const { return _status.Get(); }
    void SetStatus(const std::string& value);

private:
    mutable std::recursive_mutex _lock;
    std::mutex _waitLock;
    std::condition_variable _received;
    // Set by the completion of the current ReceiveMessages, cleared when the next one begins.
    bool messageReceived = false;
    bool _cancelled = false;

    std::atomic<int> _port{6012};
    std::string _ipString;
    std::string _lastReadData;
    std::atomic<int> _readLength{0};
    std::atomic<bool> _connected{false};
    std::condition_variable _connectedChanged;
    detail::StatusValue _status;
    // Released by the destructor first: its threads are joined before the state their handlers use goes.
    std::unique_ptr<detail::IoThreads> _io;
};

}  // namespace Zyvo::Util::Comm
