#include "simulation/connectivity/comm/BaseCommUdpServer.hpp"

#include <poll.h>

#include "simulation/connectivity/comm/Socket.hpp"
#include "simulation/connectivity/comm/SocketSession.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::Socket;
using Zyvo::Simulator::KernelLog::ErrorLog;

// One listening period: the session's socket receives the datagrams.
struct detail::UdpServerSession : detail::SocketSession {
    // A pause that Stop ends; false when stopped.
    bool Pause(std::chrono::milliseconds time) {
        pollfd fd{wake.Fd(), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(time.count()));
        return !stopped;
    }
};

using Session = detail::UdpServerSession;

BaseCommUdpServer::BaseCommUdpServer() : ServerCore(3001), _lister(detail::LocalIPv4Addresses) {}

BaseCommUdpServer::~BaseCommUdpServer() {
    _closing = true;
    Dispose();
}

void BaseCommUdpServer::Dispose() {
    Disconnect();
    _threads.JoinFinished(true);
    DataReceived.Clear();
    StatusChanged.Clear();
}

void BaseCommUdpServer::SetAddressLister(std::function<std::vector<std::string>()> lister) {
    std::lock_guard guard(_sessionLock);
    _lister = std::move(lister);
}

std::optional<IPEndPoint> BaseCommUdpServer::LastEndPoint() const {
    std::lock_guard guard(_lock);
    return _lastEndPoint;
}

// The status event is raised once, whether or not the status was this already.
void BaseCommUdpServer::Failed() {
    _status.Set(StatusTexts::FailedConnection);
    StatusChanged.Raise(*this, StatusTexts::FailedConnection);
}

void BaseCommUdpServer::StartListening() {
    if (_closing) return;
    _threads.JoinFinished(false);
    donotreconnect = false;
    try {
        auto session = std::make_shared<Session>();
        {
            std::lock_guard guard(_sessionLock);
            if (_closing) return;
            if (_session) _session->Stop();
            _session = session;
            _threads.Start(_closing, session, [this, session] { Run(session); });
        }
        Zyvo::Simulator::KernelLog::Log("Started UdpServer's UDP Receiver Thread!\n");
    } catch (const std::exception& failure) {
        detail::WriteLine(std::string("An UDP Exception has occurred!") + failure.what());
    }
}

void BaseCommUdpServer::Reading() {
    if (std::shared_ptr<Session> session = CurrentSession()) Run(session);
}

void BaseCommUdpServer::Run(const std::shared_ptr<Session>& session) {
    std::string address;
    std::function<std::vector<std::string>()> lister;
    {
        std::lock_guard guard(_sessionLock);
        if (_addressSet) address = _ipAddressString;
        lister = _lister;
    }
    if (address.empty()) {
        std::vector<std::string> candidates;
        try {
            candidates = lister ? lister() : std::vector<std::string>();
        } catch (const std::exception& failure) {
            ErrorLog(std::string("basecomm udp server could not find localhost ") + failure.what());
            return;
        }
        for (const std::string& candidate : candidates) {
            if (candidate.starts_with("192")) {
                address = candidate;
                break;
            }
        }
        if (address.empty()) {
            Failed();
            return;
        }
    }
    try {
        std::shared_ptr<Socket> socket = detail::BindUdp(address, _port.load());
        session->SetCurrent(socket);
        if (session->stopped) return;
        SetStatus(StatusTexts::Connected);
        Zyvo::Simulator::KernelLog::Log("UdpClient is connected through UDP.");
        if (!session->Pause(std::chrono::milliseconds(10))) return;
        std::vector<std::uint8_t> buffer(ReceiveCapacity);
        for (;;) {
            if (!socket->WaitReadable(std::chrono::milliseconds(-1), &session->wake) || session->stopped)
                return;
            IPEndPoint from;
            int count = socket->ReceiveFrom(buffer.data(), ReceiveCapacity, from);
            if (count < 0) continue;
            {
                std::lock_guard guard(_lock);
                _lastEndPoint = from;
            }
            std::vector<std::uint8_t> copy(buffer.begin(), buffer.begin() + count);
            DataReceived.Raise(from, copy, count);
            if (!session->Pause(std::chrono::milliseconds(5))) return;
        }
    } catch (const std::exception& failure) {
        if (session->stopped) return;
        ErrorLog(std::string("A Socket Exception has occurred!") + failure.what());
        Failed();
    }
}

void BaseCommUdpServer::Send(const std::vector<std::uint8_t>& buffer,
                             const std::optional<IPEndPoint>& destination) {
    std::shared_ptr<Session> session = CurrentSession();
    std::shared_ptr<Socket> socket = session ? session->Current() : nullptr;
    if (!socket) return;
    std::lock_guard guard(_lock);
    detail::SendGuarded(
        [&] {
            std::optional<IPEndPoint> target = destination ? destination : _lastEndPoint;
            if (!target)
                throw Zyvo::ArgumentNullException("remoteEP", "No destination and no datagram received yet.");
            socket->SendTo(buffer, *target);
        },
        [this] { Disconnect(true); });
}

void BaseCommUdpServer::Disconnect() { Disconnect(false); }

void BaseCommUdpServer::DisconnectAndReEstablish() { Disconnect(true); }

void BaseCommUdpServer::Disconnect(bool reconnect) {
    if (!reconnect) donotreconnect = true;
    _connected = false;
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        session = std::move(_session);
    }
    if (session) session->Stop();
    SetStatus(StatusTexts::Disconnected);
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
