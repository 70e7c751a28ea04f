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
class Socket;
struct UdpServerSession;
}

// Receives datagrams on a receiver thread, on Port of one local IPv4 address, and answers a given endpoint
// or the last sender. The address is IPAddressString when one was set; otherwise the first local address
// beginning with "192", as the address lister gives them (the host's interfaces unless replaced).
class BaseCommUdpServer : public detail::ServerCore<BaseCommUdpServer, detail::UdpServerSession> {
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
    virtual void Reading();
    void Disconnect(bool reconnect);

  private:
    void Run(const std::shared_ptr<detail::UdpServerSession>& session);
    void Failed();

    std::function<std::vector<std::string>()> _lister;
    std::optional<IPEndPoint> _lastEndPoint;
};

}  // namespace Zyvo::Util::Comm
