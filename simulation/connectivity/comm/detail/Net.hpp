#pragma once

#include <asio.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"

// Addresses, listeners and the errors of the endpoints, on Asio.
namespace Zyvo::Util::Comm::detail {

// A failure of the transport: the connection is gone or cannot be made.
class SocketError : public Zyvo::IOException {
public:
    explicit SocketError(const std::string& message) : IOException(message) {}
};

// A stream that was closed is used again.
class ClosedError : public Zyvo::ObjectDisposedException {
public:
    ClosedError() : ObjectDisposedException("Cannot access a closed stream.") {}
};

// The IPv4 address of a dotted text or a host name; none when it has none.
std::optional<asio::ip::address_v4> ResolveIPv4(const std::string& host);
// A SocketError unless the port is one of 0 to 65535.
void CheckPort(int port);
IPEndPoint EndPointOf(const asio::ip::tcp::endpoint& endpoint);
IPEndPoint EndPointOf(const asio::ip::udp::endpoint& endpoint);
// The IPv4 addresses of this host's name, in dotted form.
std::vector<std::string> LocalIPv4Addresses();

// A listening TCP socket, with address reuse, that keeps at most one accept waiting. Its operations may
// be called from any thread; it is held by std::shared_ptr.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    // Binds and listens; a SocketError when the address cannot be had.
    Listener(asio::io_context& io, const std::string& address, int port);

    const std::string& Address() const { return _address; }
    int Port() const { return _port; }
    // Begins an accept unless one waits already; handler(error, socket) runs on the listener's strand.
    template <class Handler>
    void Accept(Handler handler) {
        std::lock_guard guard(_lock);
        if (_closed || _accepting) return;
        _accepting = true;
        _acceptor.async_accept(
            asio::bind_executor(_strand, [self = shared_from_this(), handler = std::move(handler)](
                                             std::error_code error, asio::ip::tcp::socket peer) mutable {
                {
                    std::lock_guard done(self->_lock);
                    self->_accepting = false;
                }
                handler(error, std::move(peer));
            }));
    }
    // Ends listening: a waiting accept completes with an error; later ones are not begun.
    void Close();
    bool IsClosed() const;

private:
    mutable std::mutex _lock;
    asio::strand<asio::io_context::executor_type> _strand;
    asio::ip::tcp::acceptor _acceptor;
    std::string _address;
    int _port;
    bool _accepting = false;
    bool _closed = false;
};

}  // namespace Zyvo::Util::Comm::detail
