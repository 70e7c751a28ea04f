#include "simulation/connectivity/comm/BaseCommClient.hpp"

#include "simulation/connectivity/comm/Socket.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::Socket;
using Zyvo::Simulator::KernelLog::ErrorLog;

// One connection: its socket once connected, and the flag that tells its thread to leave.
struct BaseCommClient::Session {
    std::string host;
    int port = 0;
    detail::Wake wake;
    std::shared_ptr<Socket> socket;  // set once, before the session is read by others
    std::atomic<bool> stopped{false};
    std::atomic<bool> finished{false};
    std::mutex socketLock;

    std::shared_ptr<Socket> Stream() {
        std::lock_guard guard(socketLock);
        return socket;
    }
    void Stop() {
        stopped = true;
        wake.Signal();
        if (auto s = Stream()) s->Shutdown();
    }
};

BaseCommClient::BaseCommClient() : _readBuffer(ReadCapacity) {}

BaseCommClient::~BaseCommClient() {
    _closing = true;
    Dispose();
}

void BaseCommClient::Dispose() {
    Disconnect();
    _threads.JoinFinished(true);
    ClientConnected.Clear();
    DataReceived.Clear();
    ClientStatusChanged.Clear();
}

std::string BaseCommClient::IpString() const {
    std::lock_guard guard(_sessionLock);
    return _ipString;
}

void BaseCommClient::SetIpString(const std::string& value) {
    std::lock_guard guard(_sessionLock);
    if (value != _ipString) _ipString = value;
}

void BaseCommClient::SetPort(int value) {
    if (value == _port.load()) return;
    Disconnect();
    _port.store(value);
}

std::vector<std::uint8_t> BaseCommClient::ReadBuffer() const {
    std::lock_guard guard(_lock);
    return _readBuffer;
}

std::string BaseCommClient::LastReadData() const {
    std::lock_guard guard(_lock);
    return _lastReadData;
}

void BaseCommClient::SetLastReadData(const std::string& value) {
    std::lock_guard guard(_lock);
    _lastReadData = value;
}

void BaseCommClient::SetStatus(const std::string& value) {
    if (_status.Set(value)) ClientStatusChanged.Raise(*this, value);
}

std::shared_ptr<BaseCommClient::Session> BaseCommClient::CurrentSession() const {
    std::lock_guard guard(_sessionLock);
    return _session;
}

void BaseCommClient::InitiateConnection() {
    if (_closing) return;
    _threads.JoinFinished(false);
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        // Already connected, or on the way; or closing, checked where the thread is filed.
        if (_session || _closing) return;
        // Without an address there is nothing to start, and nothing is reported.
        if (_ipString.empty() || _ipString.find_first_of(" \t\r\n") != std::string::npos) return;
        session = std::make_shared<Session>();
        session->host = _ipString;
        session->port = _port.load();
        _session = session;
        _threads.Start(_closing, session, [this, session] { Run(session); });
    }
}

void BaseCommClient::Run(std::shared_ptr<Session> session) {
    std::shared_ptr<Socket> socket;
    try {
        socket = detail::ConnectTcp(session->host, session->port, session->wake);
    } catch (const std::exception&) {
        if (session->stopped) return;
        {
            std::lock_guard guard(_sessionLock);
            if (_session == session) {
                _session.reset();
                _connected = false;
            }
        }
        SetStatus(StatusTexts::FailedConnection);
        return;
    }
    {
        std::lock_guard guard(session->socketLock);
        session->socket = socket;
    }
    if (!SetConnectedIfCurrent(session, true)) {
        socket->Shutdown();
        return;
    }
    try {
        ClientConnected.Raise(*this);
        SetStatus(StatusTexts::Connected);
    } catch (const std::exception&) {
        SetStatus(StatusTexts::FailedConnection);
        SetConnectedIfCurrent(session, false);
    }
    ReadLoop(session);
}

bool BaseCommClient::SetConnectedIfCurrent(const std::shared_ptr<Session>& session, bool value) {
    // A connection that was replaced, or is on its way out, no longer speaks for the client: its thread may
    // still be running while the next connection is up.
    std::lock_guard guard(_sessionLock);
    if (_session != session || session->stopped) return false;
    _connected = value;
    return true;
}

void BaseCommClient::Reading() {
    if (auto session = CurrentSession()) ReadLoop(session);
}

void BaseCommClient::ReadLoop(const std::shared_ptr<Session>& session) {
    std::shared_ptr<Socket> socket = session->Stream();
    std::vector<std::uint8_t> chunk;
    for (;;) {
        if (!_connected || session->stopped || !socket) {
            // A connection that another one replaced is left alone.
            if (!session->stopped) DisconnectSession(session);
            return;
        }
        bool readable = socket->WaitReadable(std::chrono::milliseconds(1), &session->wake);
        try {
            std::lock_guard guard(_lock);
            if (readable && !session->stopped) {
                int count = socket->Receive(_readBuffer.data(), ReadCapacity);
                if (count == 0) throw detail::SocketError("The peer closed the connection.", 0);
                if (count > 0) {
                    _readLength = count;
                    _lastReadData = detail::AsciiText(std::span(_readBuffer).first(count));
                    chunk.assign(_readBuffer.begin(), _readBuffer.begin() + count);
                    DataReceived.Raise(*this, chunk, count);
                }
            }
        } catch (const std::exception& failure) {
            if (session->stopped) return;
            ErrorLog(std::string("basecomm client could no longer read data ") + failure.what());
            DisconnectSession(session);
            return;
        }
        if (socket->IsShutDown()) SetConnectedIfCurrent(session, false);
    }
}

void BaseCommClient::Disconnect() {
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        _connected = false;
        session = std::move(_session);
    }
    if (session) session->Stop();
    SetStatus(StatusTexts::Disconnected);
}

void BaseCommClient::DisconnectSession(const std::shared_ptr<Session>& session) {
    {
        // A connection's thread may see its end only after the next connection has begun.
        std::lock_guard guard(_sessionLock);
        if (_session != session) return;
        _connected = false;
        _session.reset();
    }
    session->Stop();
    SetStatus(StatusTexts::Disconnected);
}

void BaseCommClient::Send(const std::string& text) {
    std::vector<std::uint8_t> bytes = detail::AsciiBytes(text);
    if (_sendWithSTXETX) {
        bool framed = bytes.size() > 1 && bytes.front() == STX && bytes.back() == ETX;
        if (!framed) {
            bytes.insert(bytes.begin(), STX);
            bytes.push_back(ETX);
        }
    }
    Send(bytes);
}

void BaseCommClient::Send(const std::vector<std::uint8_t>& buffer) {
    Write(buffer.data(), 0, static_cast<int>(buffer.size()));
}

void BaseCommClient::Write(const std::uint8_t* buffer, int offset, int count) {
    std::shared_ptr<Session> session = CurrentSession();
    std::shared_ptr<Socket> socket = session ? session->Stream() : nullptr;
    if (!socket) return;
    std::lock_guard guard(_lock);
    try {
        socket->SendAll(std::span(buffer + offset, static_cast<std::size_t>(count)));
    } catch (const Zyvo::IOException& failure) {
        ErrorLog(std::string("basecomm client could no longer send data ") + failure.what());
        Disconnect();
    } catch (const Zyvo::ObjectDisposedException& failure) {
        ErrorLog(std::string("basecomm client could no longer send data ") + failure.what());
        Disconnect();
    } catch (const std::exception& failure) {
        ErrorLog(std::string("basecomm client could no longer send data ") + failure.what());
    }
}

}  // namespace Zyvo::Util::Comm
