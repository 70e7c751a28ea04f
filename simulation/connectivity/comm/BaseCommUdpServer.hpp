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
#include "simulation/connectivity/comm/ServerCore.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class IoThreads;
struct UdpServerSession;
}  // namespace detail

// Receives datagrams on a thread of its own, on Port of one local IPv4 address, and answers a given
// endpoint or the last sender. The address is IPAddressString when one was set; otherwise the first local
// address beginning with "192", as the address lister gives them (the addresses of the host's name unless
// replaced). A datagram is received whole, whatever its size; after each the receiver pauses 5 ms.
//
// Do not destroy a server from inside one of its own handlers.
class BaseCommUdpServer : public detail::ServerCore<BaseCommUdpServer, detail::UdpServerSession> {
public:
    static constexpr int MAXBUFFERSIZE = 1024;
    // Datagrams are received whole, up to the largest UDP payload.
    static constexpr int ReceiveCapacity = 65536;

    BaseCommUdpServer();
    virtual ~BaseCommUdpServer();
    BaseCommUdpServer(const BaseCommUdpServer&) = delete;
    BaseCommUdpServer& operator=(const BaseCommUdpServer&) = delete;

    // (the sender's endpoint, the datagram, its length); raised on the server's thread.
    Zyvo::Event<const IPEndPoint&, const std::vector<std::uint8_t>&, int> DataReceived;

    virtual void StartListening();
    virtual void Disconnect();
    void DisconnectAndReEstablish();
    // One datagram to the destination, or to the last sender without one.
    virtual void Send(const std::vector<std::uint8_t>& buffer, const std::optional<IPEndPoint>& destination);
    virtual void Dispose();

    // Replaces the listing of the host's IPv4 addresses.
    void SetAddressLister(std::function<std::vector<std::string>()> lister);
    std::optional<IPEndPoint> LastEndPoint() const;

protected:
    void Disconnect(bool reconnect);

private:
    void Run(const std::shared_ptr<detail::UdpServerSession>& session);
    void Receive(const std::shared_ptr<detail::UdpServerSession>& session);
    void Failed();

    std::function<std::vector<std::string>()> _lister;
    std::optional<IPEndPoint> _lastEndPoint;
    // Released by the destructor first: its threads are joined before the state their handlers use goes.
    std::unique_ptr<detail::IoThreads> _io;
};

}  // namespace Zyvo::Util::Comm
