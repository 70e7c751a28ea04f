#pragma once

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simulation/connectivity/comm/IPEndPoint.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Test::Comm {

// How long a test waits at most for what it expects; it goes on as soon as that is there.
inline constexpr std::chrono::seconds Patience{30};

// A port that was free a moment ago on 127.0.0.1.
inline int FreePort(bool udp = false) {
    asio::io_context io;
    if (udp) {
        asio::ip::udp::socket socket(io, asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0));
        return socket.local_endpoint().port();
    }
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

// Runs the operations started on io until they end or Patience has passed; true when they ended. Those
// still waiting then are cancelled.
template <class Socket>
bool RunWithinPatience(asio::io_context& io, Socket& socket) {
    io.run_for(Patience);
    if (io.stopped()) return true;
    socket.cancel();
    io.run();
    return false;
}

// A TCP peer of the servers under test, on a loopback port; its waits end after Patience at the latest.
class TcpPeer {
public:
    // Connects to 127.0.0.1:port; a small receive buffer makes a peer that does not read fill up soon.
    explicit TcpPeer(int port, int receiveBuffer = 0) : _socket(_io) {
        _socket.open(asio::ip::tcp::v4());
        if (receiveBuffer > 0) _socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        _socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    }
    void Send(const std::string& bytes) { asio::write(_socket, asio::buffer(bytes)); }
    void Send(const std::vector<std::uint8_t>& bytes) { asio::write(_socket, asio::buffer(bytes)); }
    // The bytes that came until size had come, the server closed, or the wait ended.
    std::string Read(std::size_t size) {
        std::string text(size, '\0');
        std::size_t got = 0;
        _io.restart();
        asio::async_read(_socket, asio::buffer(text), [&](std::error_code, std::size_t n) { got = n; });
        RunWithinPatience(_io, _socket);
        text.resize(got);
        return text;
    }
    // Whether the server closed the connection within the wait; what it had sent before is read and dropped.
    bool Closed() {
        std::vector<std::uint8_t> sink(65536);
        bool closed = false;
        std::function<void(std::error_code, std::size_t)> next = [&](std::error_code error, std::size_t) {
            if (error) {
                closed = true;
                return;
            }
            _socket.async_read_some(asio::buffer(sink), next);
        };
        _io.restart();
        _socket.async_read_some(asio::buffer(sink), next);
        return RunWithinPatience(_io, _socket) && closed;
    }
    Zyvo::Util::Comm::IPEndPoint Local() const {
        auto local = _socket.local_endpoint();
        return {local.address().to_string(), local.port()};
    }

private:
    asio::io_context _io;
    asio::ip::tcp::socket _socket;
};

// A UDP peer bound to a free loopback port.
class UdpPeer {
public:
    UdpPeer() : _socket(_io, asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0)) {}
    void SendTo(const std::string& bytes, int port) {
        _socket.send_to(asio::buffer(bytes), asio::ip::udp::endpoint(asio::ip::address_v4::loopback(),
                                                                     static_cast<unsigned short>(port)));
    }
    // One datagram and its sender's port, or nothing within the wait.
    std::optional<std::pair<std::string, int>> Receive() {
        std::string buffer(65536, '\0');
        asio::ip::udp::endpoint from;
        std::optional<std::pair<std::string, int>> result;
        _io.restart();
        _socket.async_receive_from(asio::buffer(buffer), from, [&](std::error_code error, std::size_t n) {
            if (!error) result.emplace(buffer.substr(0, n), from.port());
        });
        RunWithinPatience(_io, _socket);
        return result;
    }
    Zyvo::Util::Comm::IPEndPoint Local() const {
        auto local = _socket.local_endpoint();
        return {local.address().to_string(), local.port()};
    }

private:
    asio::io_context _io;
    asio::ip::udp::socket _socket;
};

// What the handlers of a test saw, in order, with a wait for what is still to come.
class Seen {
public:
    void Add(std::string entry) {
        std::lock_guard guard(_lock);
        _entries.push_back(std::move(entry));
        _changed.notify_all();
    }
    std::vector<std::string> Entries() const {
        std::lock_guard guard(_lock);
        return _entries;
    }
    bool Has(const std::string& entry) const {
        std::lock_guard guard(_lock);
        return std::find(_entries.begin(), _entries.end(), entry) != _entries.end();
    }
    std::size_t Count(const std::string& entry) const {
        std::lock_guard guard(_lock);
        return static_cast<std::size_t>(std::count(_entries.begin(), _entries.end(), entry));
    }
    // Waits until the entry has been seen the given number of times.
    bool WaitFor(const std::string& entry, std::size_t times = 1) {
        std::unique_lock guard(_lock);
        return _changed.wait_for(guard, Patience, [&] {
            return static_cast<std::size_t>(std::count(_entries.begin(), _entries.end(), entry)) >= times;
        });
    }

private:
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::string> _entries;
};

// Bytes received by a handler, with a wait for how many are expected.
class Received {
public:
    void Append(const std::vector<std::uint8_t>& bytes) {
        std::lock_guard guard(_lock);
        _bytes.append(bytes.begin(), bytes.end());
        _changed.notify_all();
    }
    bool WaitForSize(std::size_t size) {
        std::unique_lock guard(_lock);
        return _changed.wait_for(guard, Patience, [&] { return _bytes.size() >= size; });
    }
    std::string Take() {
        std::lock_guard guard(_lock);
        return std::exchange(_bytes, std::string());
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::string _bytes;
};

// Records the lines written through the current environment from any thread, as "kind: message".
class LockedLog : public Zyvo::Utils::Environment {
public:
    void Log(const std::string& msg) override { seen.Add("Log: " + msg); }
    void ErrorLog(const std::string& msg) override { seen.Add("ErrorLog: " + msg); }
    void DebugLog(const std::string& msg) override { seen.Add("DebugLog: " + msg); }
    void Log(const std::string& msg, const std::string&) override { Log(msg); }
    void ErrorLog(const std::string& msg, const std::string&) override { ErrorLog(msg); }
    void DebugLog(const std::string& msg, const std::string&) override { DebugLog(msg); }
    bool HasPrefix(const std::string& prefix) const {
        for (const std::string& line : seen.Entries()) {
            if (line.starts_with(prefix)) return true;
        }
        return false;
    }
    Seen seen;
};

class ScopedLog {
public:
    ScopedLog() : log(std::make_shared<LockedLog>()) { Zyvo::Utils::Environment::SetCurrentEnvironment(log); }
    ~ScopedLog() { Zyvo::Utils::Environment::SetCurrentEnvironment(nullptr); }
    LockedLog* operator->() const { return log.get(); }
    std::shared_ptr<LockedLog> log;
};

}  // namespace Zyvo::Test::Comm
