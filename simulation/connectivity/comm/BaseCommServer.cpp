#include "simulation/connectivity/comm/BaseCommServer.hpp"

#include "simulation/connectivity/comm/Socket.hpp"
#include "simulation/connectivity/comm/SocketSession.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::Socket;
using Zyvo::Simulator::KernelLog::DebugLog;
using Zyvo::Simulator::KernelLog::ErrorLog;

// One wait for a peer and the reading of that peer, on one thread; the session's socket is the peer.
struct detail::TcpServerSession : detail::SocketSession {
    std::shared_ptr<Socket> listener;
};

using Session = detail::TcpServerSession;

BaseCommServer::BaseCommServer() : ServerCore(6012) {}

BaseCommServer::~BaseCommServer() {
    _closing = true;
    Dispose();
}

void BaseCommServer::Dispose() {
    Disconnect();
    _threads.JoinFinished(true);
    ServerConnected.Clear();
    DataReceived.Clear();
    StatusChanged.Clear();
}

std::vector<std::uint8_t> BaseCommServer::ReadBuffer() const {
    std::lock_guard guard(_lock);
    return _readBuffer;
}

std::shared_ptr<Socket> BaseCommServer::Stream() const {
    std::shared_ptr<Session> session = CurrentSession();
    return session ? session->Current() : nullptr;
}

void BaseCommServer::StartListening() {
    if (_closing) return;
    _threads.JoinFinished(false);
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        // A listener made for another address or port is made again.
        if (_listener && (_listenerAddress != _ipAddressString || _listenerPort != _port.load()))
            _listener.reset();
        if (!_listener) {
            try {
                _listener = detail::ListenTcp(_ipAddressString, _port.load());
                _listenerAddress = _ipAddressString;
                _listenerPort = _port.load();
            } catch (const std::exception& failure) {
                ErrorLog(std::string("Could not connect ") + failure.what());
                session = nullptr;
                _listener.reset();
            }
        }
        if (_listener) {
            if (_session) _session->Stop();
            session = std::make_shared<Session>();
            session->listener = _listener;
            _session = session;
        }
    }
    if (!session) {
        SetStatus(StatusTexts::FailedConnection);
        return;
    }
    SetStatus(StatusTexts::Listening);
    _threads.Start(_closing, session, [this, session] { Run(session); });
}

void BaseCommServer::Run(std::shared_ptr<Session> session) {
    std::shared_ptr<Socket> peer;
    try {
        peer = detail::AcceptTcp(*session->listener, session->wake);
    } catch (const std::exception& failure) {
        if (session->stopped) return;
        SetStatus(std::string(StatusTexts::ErrorCasting) + failure.what());
        _connected = false;
        return;
    }
    // The listener was stopped meanwhile.
    if (!peer || session->stopped) {
        if (peer) peer->Shutdown();
        return;
    }
    try {
        _connected = true;
        donotreconnect = false;
        session->SetCurrent(peer);
        // The peer before is closed and its thread left alone: it ends on its own.
        _threads.JoinFinished(false);
        ServerConnected.Raise(*this, peer->Remote().value_or(IPEndPoint{}));
        SetStatus(StatusTexts::Connected);
        {
            std::lock_guard guard(_lock);
            _readBuffer.assign(MAXBUFFERSIZE, 0);
        }
    } catch (const detail::SocketError& failure) {
        SetStatus(std::string(StatusTexts::ConnectionClosed) + failure.what());
        _connected = false;
        return;
    } catch (const std::exception& failure) {
        SetStatus(std::string(StatusTexts::FailedConnection) + " " + failure.what());
        _connected = false;
        return;
    }
    ReadLoop(session);
}

int BaseCommServer::ReadFrom(Socket& socket, std::uint8_t* buffer, int count) {
    if (!socket.WaitReadable(std::chrono::milliseconds(0))) return 0;
    std::lock_guard guard(_lock);
    int read = socket.Receive(buffer, count);
    // Readable with nothing to read: the peer closed its end.
    if (read == 0) throw detail::SocketError("The peer closed the connection.", 0);
    return read < 0 ? 0 : read;
}

int BaseCommServer::Read(std::uint8_t* buffer, int offset, int count) {
    std::shared_ptr<Socket> socket = Stream();
    if (!socket) return 0;
    return ReadFrom(*socket, buffer + offset, count);
}

void BaseCommServer::Reading() {
    if (std::shared_ptr<Session> session = CurrentSession()) ReadLoop(session);
}

void BaseCommServer::ReadLoop(const std::shared_ptr<Session>& session) {
    std::shared_ptr<Socket> socket = session->Current();
    if (!socket) return;
    std::vector<std::uint8_t> buffer(MAXBUFFERSIZE);
    while (_connected && !session->stopped) {
        try {
            int count = ReadFrom(*socket, buffer.data(), MAXBUFFERSIZE);
            if (count > 0) {
                {
                    std::lock_guard guard(_lock);
                    std::copy_n(buffer.begin(), count, _readBuffer.begin());
                }
                std::vector<std::uint8_t> copy(buffer.begin(), buffer.begin() + count);
                DataReceived.Raise(*this, copy, count);
            }
        } catch (const detail::SocketError& failure) {
            if (session->stopped) return;
            ErrorLog(std::string("basecomm server could no longer read data ") + failure.what());
            Disconnect(true);
            return;
        } catch (const Zyvo::ObjectDisposedException& failure) {
            if (session->stopped) return;
            ErrorLog(std::string("basecomm server could no longer read data ") + failure.what());
            Disconnect(true);
            continue;
        } catch (const std::exception& failure) {
            ErrorLog(std::string("basecomm server could no longer read data ") + failure.what());
        }
        socket->WaitReadable(std::chrono::milliseconds(1), &session->wake);
    }
    // Stopped because a new peer took over: that one reports.
    if (session->stopped) return;
    StatusChanged.Raise(*this, Status());
}

void BaseCommServer::Send(const std::string& text) { Send(detail::AsciiBytes(text)); }

void BaseCommServer::Send(const std::vector<std::uint8_t>& buffer) {
    if (!Stream()) return;
    detail::SendGuarded([&] { Write(buffer.data(), 0, static_cast<int>(buffer.size())); },
                        [this] { Disconnect(true); });
}

void BaseCommServer::Write(const std::uint8_t* buffer, int offset, int count) {
    std::shared_ptr<Socket> socket = Stream();
    if (!socket) return;
    std::lock_guard guard(_lock);
    socket->SendAll(std::span(buffer + offset, static_cast<std::size_t>(count)));
}

void BaseCommServer::Disconnect() { Disconnect(false); }

void BaseCommServer::DisconnectAndReEstablish() { Disconnect(true); }

void BaseCommServer::Disconnect(bool reconnect) {
    if (!reconnect) donotreconnect = true;
    std::shared_ptr<Session> session;
    std::shared_ptr<Socket> listener;
    {
        std::lock_guard guard(_sessionLock);
        session = std::move(_session);
        listener = std::move(_listener);
    }
    // Stopped first: its reading loop then ends quietly instead of reporting the status of the moment.
    if (session) session->Stop();
    _connected = false;
    try {
        if (listener) listener->Shutdown();
    } catch (const std::exception& failure) {
        DebugLog(failure.what());
    }
    SetStatus(StatusTexts::Disconnected);
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
