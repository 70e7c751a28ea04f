#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"

// The POSIX sockets under the endpoints of this namespace.
namespace Zyvo::Util::Comm::detail {

// A failure of the transport: the connection is gone.
class SocketError : public Zyvo::IOException {
  public:
    SocketError(const std::string& message, int code) : IOException(message), _code(code) {}
    int Code() const { return _code; }

  private:
    int _code;
};

// Raised when a stream that was closed is used again.
class ClosedError : public Zyvo::ObjectDisposedException {
  public:
    ClosedError() : ObjectDisposedException("Cannot access a closed stream.") {}
};

// A readable descriptor that ends a wait from another thread.
class Wake {
  public:
    Wake();
    ~Wake();
    Wake(const Wake&) = delete;
    Wake& operator=(const Wake&) = delete;
    void Signal();
    int Fd() const { return _fd; }

  private:
    int _fd;
};

// One socket, closed when the last holder lets go: a thread that still uses it never meets a descriptor
// that was reused. Shutdown ends the connection at once and wakes every thread that waits on it.
class Socket {
  public:
    explicit Socket(int fd) : _fd(fd) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return _fd; }
    void Shutdown();
    bool IsShutDown() const { return _shut.load(); }

    // Waits up to timeout for the socket (or wake) to become readable; true when the socket is.
    bool WaitReadable(std::chrono::milliseconds timeout, const Wake* wake = nullptr) const;
    // Bytes waiting to be read.
    int Available() const;
    // Up to count bytes; 0 when the peer has closed its end.
    int Receive(std::uint8_t* buffer, int count);
    void SendAll(std::span<const std::uint8_t> data);
    // One datagram; the source in from.
    int ReceiveFrom(std::uint8_t* buffer, int count, IPEndPoint& from);
    void SendTo(std::span<const std::uint8_t> data, const IPEndPoint& to);

    std::optional<IPEndPoint> Remote() const;
    std::optional<IPEndPoint> Local() const;

  private:
    int _fd;
    std::atomic<bool> _shut{false};
};

// The IPv4 address of a dotted text or a host name; none when it has none.
std::optional<std::uint32_t> ResolveIPv4(const std::string& host);
// A connected TCP socket; a SocketError when the peer cannot be reached or the wake is signalled.
std::shared_ptr<Socket> ConnectTcp(const std::string& host, int port, const Wake& wake);
// A bound, listening TCP socket with address reuse.
std::shared_ptr<Socket> ListenTcp(const std::string& address, int port);
// The next peer of a listening socket; null when the wake was signalled first.
std::shared_ptr<Socket> AcceptTcp(Socket& listener, const Wake& wake);
// A UDP socket bound to the address ("0.0.0.0" for all) and port.
std::shared_ptr<Socket> BindUdp(const std::string& address, int port);
// The IPv4 addresses of this host's network interfaces, in dotted form.
std::vector<std::string> LocalIPv4Addresses();

// Text travels as 7-bit ASCII: a character outside it is sent as "?", a byte above 0x7F reads as "?".
std::vector<std::uint8_t> AsciiBytes(std::string_view text);
std::string AsciiText(std::span<const std::uint8_t> bytes);
// One line on the standard output.
void WriteLine(const std::string& line);
std::string ErrorText(int code);

}  // namespace Zyvo::Util::Comm::detail
