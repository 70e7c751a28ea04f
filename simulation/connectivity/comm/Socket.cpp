#include "simulation/connectivity/comm/Socket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace Zyvo::Util::Comm::detail {
namespace {
[[noreturn]] void Fail(const std::string& what, int code = errno) {
    throw SocketError(what + ": " + ErrorText(code), code);
}

sockaddr_in Address(std::uint32_t address, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = address;
    return a;
}

IPEndPoint EndPoint(const sockaddr_in& a) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    return IPEndPoint{text, ntohs(a.sin_port)};
}

void CheckPort(int port) {
    if (port < 0 || port > 65535)
        throw SocketError("The port " + std::to_string(port) + " is out of range", EINVAL);
}

int NewSocket(int type) {
    int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) Fail("Could not create a socket");
    return fd;
}
}  // namespace

std::string ErrorText(int code) { return std::strerror(code); }

Wake::Wake() : _fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (_fd < 0) Fail("Could not create an event descriptor");
}

Wake::~Wake() { ::close(_fd); }

void Wake::Signal() {
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(_fd, &one, sizeof one);
}

Socket::~Socket() { ::close(_fd); }

void Socket::Shutdown() {
    if (!_shut.exchange(true)) ::shutdown(_fd, SHUT_RDWR);
}

bool Socket::WaitReadable(std::chrono::milliseconds timeout, const Wake* wake) const {
    pollfd fds[2] = {{_fd, POLLIN, 0}, {wake ? wake->Fd() : -1, POLLIN, 0}};
    int ready = ::poll(fds, wake ? 2 : 1, static_cast<int>(timeout.count()));
    return ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

int Socket::Available() const {
    int count = 0;
    if (::ioctl(_fd, FIONREAD, &count) < 0) return 0;
    return count;
}

int Socket::Receive(std::uint8_t* buffer, int count) {
    if (_shut.load()) throw ClosedError();
    for (;;) {
        ssize_t n = ::recv(_fd, buffer, static_cast<std::size_t>(count), MSG_DONTWAIT);
        if (n >= 0) return static_cast<int>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return -1;
        Fail("Could not read from the connection");
    }
}

void Socket::SendAll(std::span<const std::uint8_t> data) {
    if (_shut.load()) throw ClosedError();
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Could not write to the connection");
        }
        sent += static_cast<std::size_t>(n);
    }
}

int Socket::ReceiveFrom(std::uint8_t* buffer, int count, IPEndPoint& from) {
    sockaddr_in source{};
    socklen_t length = sizeof source;
    for (;;) {
        ssize_t n = ::recvfrom(_fd, buffer, static_cast<std::size_t>(count), MSG_DONTWAIT,
                               reinterpret_cast<sockaddr*>(&source), &length);
        if (n >= 0) {
            from = EndPoint(source);
            return static_cast<int>(n);
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return -1;
        Fail("Could not receive a datagram");
    }
}

void Socket::SendTo(std::span<const std::uint8_t> data, const IPEndPoint& to) {
    if (_shut.load()) throw ClosedError();
    auto address = ResolveIPv4(to.Address);
    if (!address) throw Zyvo::ArgumentException("No IPv4 address for " + to.Address, "remoteEP");
    CheckPort(to.Port);
    sockaddr_in target = Address(*address, to.Port);
    ssize_t n = ::sendto(_fd, data.data(), data.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&target),
                         sizeof target);
    if (n < 0) Fail("Could not send a datagram");
}

std::optional<IPEndPoint> Socket::Remote() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (::getpeername(_fd, reinterpret_cast<sockaddr*>(&a), &length) < 0 || a.sin_family != AF_INET)
        return std::nullopt;
    return EndPoint(a);
}

std::optional<IPEndPoint> Socket::Local() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &length) < 0 || a.sin_family != AF_INET)
        return std::nullopt;
    return EndPoint(a);
}

std::optional<std::uint32_t> ResolveIPv4(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return address.s_addr;
    if (host.empty()) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
    std::uint32_t result = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return result;
}

std::shared_ptr<Socket> ConnectTcp(const std::string& host, int port, const Wake& wake) {
    CheckPort(port);
    auto address = ResolveIPv4(host);
    if (!address) throw SocketError("No IPv4 address for " + host, EHOSTUNREACH);
    auto socket = std::make_shared<Socket>(NewSocket(SOCK_STREAM | SOCK_NONBLOCK));
    sockaddr_in target = Address(*address, port);
    if (::connect(socket->Fd(), reinterpret_cast<sockaddr*>(&target), sizeof target) < 0) {
        if (errno != EINPROGRESS) Fail("Could not connect to " + host);
        pollfd fds[2] = {{socket->Fd(), POLLOUT, 0}, {wake.Fd(), POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0) {
            if (errno != EINTR) Fail("Could not connect to " + host);
        }
        if (fds[1].revents != 0) throw SocketError("The connect was cancelled", ECANCELED);
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(socket->Fd(), SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) Fail("Could not connect to " + host, error);
    }
    int flags = ::fcntl(socket->Fd(), F_GETFL);
    ::fcntl(socket->Fd(), F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(socket->Fd(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return socket;
}

std::shared_ptr<Socket> ListenTcp(const std::string& host, int port) {
    CheckPort(port);
    auto address = ResolveIPv4(host);
    if (!address) throw SocketError("No IPv4 address for " + host, EADDRNOTAVAIL);
    auto socket = std::make_shared<Socket>(NewSocket(SOCK_STREAM));
    int one = 1;
    ::setsockopt(socket->Fd(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in local = Address(*address, port);
    if (::bind(socket->Fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) < 0)
        Fail("Could not bind " + host);
    if (::listen(socket->Fd(), SOMAXCONN) < 0) Fail("Could not listen on " + host);
    return socket;
}

std::shared_ptr<Socket> AcceptTcp(Socket& listener, const Wake& wake) {
    for (;;) {
        pollfd fds[2] = {{listener.Fd(), POLLIN, 0}, {wake.Fd(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            Fail("Could not wait for a peer");
        }
        if (fds[1].revents != 0) return nullptr;
        if (listener.IsShutDown()) return nullptr;
        int fd = ::accept4(listener.Fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            Fail("Could not accept a peer");
        }
        int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return std::make_shared<Socket>(fd);
    }
}

std::shared_ptr<Socket> BindUdp(const std::string& host, int port) {
    CheckPort(port);
    auto address = ResolveIPv4(host);
    if (!address) throw SocketError("No IPv4 address for " + host, EADDRNOTAVAIL);
    auto socket = std::make_shared<Socket>(NewSocket(SOCK_DGRAM));
    int one = 1;
    ::setsockopt(socket->Fd(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in local = Address(*address, port);
    if (::bind(socket->Fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) < 0)
        Fail("Could not bind " + host);
    return socket;
}

std::vector<std::string> LocalIPv4Addresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        addresses.push_back(EndPoint(*reinterpret_cast<sockaddr_in*>(it->ifa_addr)).Address);
    }
    ::freeifaddrs(list);
    return addresses;
}

std::vector<std::uint8_t> AsciiBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) {
            bytes.push_back(b);
        } else if ((b & 0xC0) != 0x80) {
            bytes.push_back('?');  // the first byte of a character outside ASCII
        }
    }
    return bytes;
}

std::string AsciiText(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.size(), '?');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] < 0x80) text[i] = static_cast<char>(bytes[i]);
    }
    return text;
}

void WriteLine(const std::string& line) { std::cout << (line + "\n") << std::flush; }

}  // namespace Zyvo::Util::Comm::detail
