#include "simulation/connectivity/comm/detail/Net.hpp"

namespace Zyvo::Util::Comm::detail {

std::optional<asio::ip::address_v4> ResolveIPv4(const std::string& host) {
    std::error_code error;
    asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
    if (!error) return address;
    if (host.empty()) return std::nullopt;
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    auto results = resolver.resolve(asio::ip::tcp::v4(), host, "", error);
    if (error) return std::nullopt;
    for (const auto& entry : results) {
        if (entry.endpoint().address().is_v4()) return entry.endpoint().address().to_v4();
    }
    return std::nullopt;
}

void CheckPort(int port) {
    if (port < 0 || port > 65535) throw SocketError("The port " + std::to_string(port) + " is out of range");
}

IPEndPoint EndPointOf(const asio::ip::tcp::endpoint& endpoint) {
    return IPEndPoint{endpoint.address().to_string(), endpoint.port()};
}

IPEndPoint EndPointOf(const asio::ip::udp::endpoint& endpoint) {
    return IPEndPoint{endpoint.address().to_string(), endpoint.port()};
}

std::vector<std::string> LocalIPv4Addresses() {
    std::vector<std::string> addresses;
    asio::io_context io;
    asio::ip::udp::resolver resolver(io);
    std::error_code error;
    auto results = resolver.resolve(asio::ip::udp::v4(), asio::ip::host_name(), "", error);
    if (error) return addresses;
    for (const auto& entry : results) addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

Listener::Listener(asio::io_context& io, const std::string& address, int port)
    : _strand(asio::make_strand(io)), _acceptor(io), _address(address), _port(port) {
    CheckPort(port);
    auto ip = ResolveIPv4(address);
    if (!ip) throw SocketError("No IPv4 address for " + address);
    std::error_code error;
    asio::ip::tcp::endpoint local(*ip, static_cast<unsigned short>(port));
    _acceptor.open(local.protocol(), error);
    if (!error) _acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) _acceptor.bind(local, error);
    if (error) throw SocketError("Could not bind " + address + ": " + error.message());
    _acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw SocketError("Could not listen on " + address + ": " + error.message());
}

void Listener::Close() {
    std::lock_guard guard(_lock);
    if (_closed) return;
    _closed = true;
    std::error_code ignored;
    _acceptor.close(ignored);
}

bool Listener::IsClosed() const {
    std::lock_guard guard(_lock);
    return _closed;
}

}  // namespace Zyvo::Util::Comm::detail
