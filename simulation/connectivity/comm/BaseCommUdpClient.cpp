#include "simulation/connectivity/comm/BaseCommUdpClient.hpp"

#include <thread>

#include "simulation/connectivity/comm/Socket.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using Zyvo::Simulator::KernelLog::ErrorLog;

BaseCommUdpClient::BaseCommUdpClient() = default;

BaseCommUdpClient::~BaseCommUdpClient() { Dispose(); }

void BaseCommUdpClient::Dispose() {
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
    Disconnect();
    _port.store(value);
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
    if (_status.Set(value)) ClientStatusChanged.Raise(*this, value);
}

void BaseCommUdpClient::ReceiveMessages() {
    UdpState state;
    state.u = detail::BindUdp("0.0.0.0", _port.load());
    state.e = state.u->Local().value_or(IPEndPoint{"0.0.0.0", _port.load()});
    {
        std::lock_guard guard(_waitLock);
        messageReceived = false;
        _cancelled = false;
    }
    ErrorLog("listening for messages");
    detail::Wake cancel;
    // The one receive of this call, completed on a thread of its own.
    std::thread completion([this, &state, &cancel] {
        std::vector<std::uint8_t> buffer(65536);
        while (state.u->WaitReadable(std::chrono::milliseconds(-1), &cancel)) {
            IPEndPoint from;
            int count = 0;
            try {
                count = state.u->ReceiveFrom(buffer.data(), static_cast<int>(buffer.size()), from);
            } catch (const std::exception&) {
                return;
            }
            if (count < 0) continue;
            ReceiveCallback(state, std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + count), from);
            return;
        }
    });
    {
        std::unique_lock guard(_waitLock);
        _received.wait(guard, [this] { return messageReceived || _cancelled; });
    }
    cancel.Signal();
    completion.join();
}

void BaseCommUdpClient::ReceiveCallback(const UdpState&, const std::vector<std::uint8_t>& datagram,
                                        const IPEndPoint&) {
    std::string text = detail::AsciiText(datagram);
    std::vector<std::uint8_t> copy = datagram;
    DataReceived.Raise(*this, copy, static_cast<int>(copy.size()));
    ErrorLog("Received: " + text);
    std::lock_guard guard(_waitLock);
    messageReceived = true;
    _received.notify_all();
}

void BaseCommUdpClient::Reading() {
    while (_connected) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
