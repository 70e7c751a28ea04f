/*
 * Blocks a caller until one UDP datagram arrives or the wait is cancelled, and reports status
 * changes to subscribers. ReceiveMessages binds a new socket, starts one asynchronous receive and
 * sleeps; the completion runs ReceiveCallback on the client's own thread, which raises the data
 * event and wakes the sleeper. Disconnect wakes it too, through a flag guarded by _waitLock. The
 * events are raised with neither _lock nor _waitLock taken here, so a handler can use the
 * accessors.
 */
#include "simulation/connectivity/comm/BaseCommUdpClient.hpp"

#include "simulation/connectivity/comm/CommText.hpp"
#include "simulation/connectivity/comm/detail/IoThreads.hpp"
#include "simulation/connectivity/comm/detail/Net.hpp"
#include "simulation/connectivity/comm/detail/UdpSocket.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using Zyvo::Simulator::KernelLog::ErrorLog;

BaseCommUdpClient::BaseCommUdpClient() : _io(std::make_unique<detail::IoThreads>(1)) {}

BaseCommUdpClient::~BaseCommUdpClient() {
    Dispose();
    _io.reset();
}

void BaseCommUdpClient::Dispose() {
    // Done before the subscribers are dropped, so they still hear of a last change to
    // Disconnected.
    Disconnect();
    DataReceived.Clear();
    ClientStatusChanged.Clear();
}

std::string BaseCommUdpClient::IpString() const {
    std::lock_guard guard(_lock);
    return _ipString;
}

void BaseCommUdpClient::SetIpString(const std::string& value) {
    std::lock_guard guard(_lock);
    if (value != _ipString) _ipString = value;
}

void BaseCommUdpClient::SetPort(int value) {
    if (value == _port.load()) return;
    // Ends a wait on the old port; the new one is first used by the next ReceiveMessages.
    Disconnect();
    _port.store(value);
}

void BaseCommUdpClient::SetConnected(bool value) {
    {
        // The flag is atomic, yet it is written under the lock: otherwise the change could fall
        // between Reading's test and its sleep, and the wake would be lost.
        std::lock_guard guard(_waitLock);
        _connected = value;
    }
    _connectedChanged.notify_all();
}

std::string BaseCommUdpClient::LastReadData() const {
    std::lock_guard guard(_lock);
    return _lastReadData;
}

void BaseCommUdpClient::SetLastReadData(const std::string& value) {
    std::lock_guard guard(_lock);
    _lastReadData = value;
}

void BaseCommUdpClient::SetStatus(const std::string& value) {
    // The first Disconnect of a new client raises the event, as no status was set before; a second
    // in a row does not.
    if (_status.Set(value)) ClientStatusChanged.Raise(*this, value);
}

void BaseCommUdpClient::ReceiveMessages() {
    _io->Start();
    UdpState state;
    state.u = std::make_shared<detail::UdpSocket>(_io->Context());
    int port = _port.load();
    detail::CheckPort(port);
    {
        std::error_code error;
        asio::ip::udp::endpoint local(asio::ip::address_v4::any(), static_cast<unsigned short>(port));
        asio::ip::udp::socket& socket = state.u->socket;
        socket.open(local.protocol(), error);
        if (!error) socket.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) socket.bind(local, error);
        if (error)
            throw detail::SocketError("Could not bind port " + std::to_string(port) + ": " + error.message());
        state.e = detail::EndPointOf(socket.local_endpoint(error));
    }
    {
        std::lock_guard guard(_waitLock);
        // Cleared for each call, or the datagram or Disconnect that ended the last wait would end
        // this one at once.
        messageReceived = false;
        _cancelled = false;
    }
    ErrorLog("listening for messages");
    // The one receive of this call; the call returns only once its completion has run.
    auto buffer = std::make_shared<std::vector<std::uint8_t>>(ReceiveCapacity);
    auto from = std::make_shared<asio::ip::udp::endpoint>();
    bool completed = false;
    {
        std::lock_guard guard(state.u->lock);
        state.u->socket.async_receive_from(
            asio::buffer(*buffer), *from, [&, buffer, from](std::error_code error, std::size_t count) {
                if (!error) {
                    std::vector<std::uint8_t> datagram(buffer->begin(),
                                                       buffer->begin() + static_cast<std::ptrdiff_t>(count));
                    ReceiveCallback(state, datagram, detail::EndPointOf(*from));
                }
                std::lock_guard guard(_waitLock);
                completed = true;
                _received.notify_all();
            });
    }
    std::unique_lock guard(_waitLock);
    _received.wait(guard, [this] { return messageReceived || _cancelled; });
    guard.unlock();
    {
        // After a datagram this only frees the port. After a Disconnect it aborts the pending
        // receive, whose completion then gets an error, skips ReceiveCallback and sets completed.
        std::lock_guard socketGuard(state.u->lock);
        std::error_code ignored;
        state.u->socket.close(ignored);
    }
    guard.lock();
    // The completion refers to state and completed on this stack, so returning earlier would leave
    // it with dangling references.
    _received.wait(guard, [&] { return completed; });
}

void BaseCommUdpClient::ReceiveCallback(const UdpState&, const std::vector<std::uint8_t>& datagram,
                                        const IPEndPoint&) {
    std::string text = detail::AsciiText(datagram);
    std::vector<std::uint8_t> copy = datagram;
    DataReceived.Raise(*this, copy, static_cast<int>(copy.size()));
    ErrorLog("Received: " + text);
    std::lock_guard guard(_waitLock);
    // Set after the handlers return, so ReceiveMessages does not go on to close the socket for
    // this datagram while they run.
    messageReceived = true;
    _received.notify_all();
}

void BaseCommUdpClient::Reading() {
    {
        std::unique_lock guard(_waitLock);
        // Passes at once when the client is not marked connected; otherwise it takes
        // SetConnected(false) to end the wait.
        _connectedChanged.wait(guard, [this] { return !_connected.load(); });
    }
    Disconnect();
}

void BaseCommUdpClient::Send(const std::vector<std::uint8_t>&) {}

void BaseCommUdpClient::Send(const std::string& text) { Send(detail::AsciiBytes(text)); }

void BaseCommUdpClient::Disconnect() {
    {
        std::lock_guard guard(_waitLock);
        _cancelled = true;
        _received.notify_all();
    }
    SetStatus(StatusTexts::Disconnected);
}

}  // namespace Zyvo::Util::Comm
