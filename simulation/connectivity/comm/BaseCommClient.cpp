#include "simulation/connectivity/comm/BaseCommClient.hpp"

#include "simulation/connectivity/comm/CommText.hpp"
#include "simulation/connectivity/comm/detail/IoThreads.hpp"
#include "simulation/connectivity/comm/detail/Net.hpp"
#include "simulation/connectivity/comm/detail/StreamSlot.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::TcpStream;
using Zyvo::Simulator::KernelLog::ErrorLog;

namespace {
const char* const ReadFailed = "basecomm client could no longer read data ";
const char* const SendFailed = "basecomm client could no longer send data ";
}  // namespace

// One connection: the look-up and connect, on the session's strand, then the stream.
struct BaseCommClient::Session : detail::StreamSlot, std::enable_shared_from_this<Session> {
    explicit Session(asio::io_context& io) : strand(asio::make_strand(io)), resolver(io), socket(io) {}
    std::string host;
    int port = 0;
    asio::strand<asio::io_context::executor_type> strand;
    // Only touched on the strand.
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;

    // Cancels the look-up or connect, or closes the stream quietly.
    void Stop() {
        StopStream();
        asio::dispatch(strand, [self = shared_from_this()] {
            self->resolver.cancel();
            std::error_code ignored;
            self->socket.close(ignored);
        });
    }
};

BaseCommClient::BaseCommClient() : _readBuffer(ReadCapacity), _io(std::make_unique<detail::IoThreads>(1)) {}

BaseCommClient::~BaseCommClient() {
    _closing = true;
    Dispose();
    _io.reset();
}

void BaseCommClient::Dispose() {
    Disconnect();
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

void BaseCommClient::SetConnected(bool value) {
    _connected = value;
    if (value) return;
    std::shared_ptr<Session> session = CurrentSession();
    if (session && session->Stream()) DisconnectSession(session);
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
    _io->Start();
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        // Already connected, or on the way; or closing.
        if (_session || _closing) return;
        // Without an address there is nothing to start, and nothing is reported.
        if (_ipString.empty() || _ipString.find_first_of(" \t\r\n") != std::string::npos) return;
        session = std::make_shared<Session>(_io->Context());
        session->host = _ipString;
        session->port = _port.load();
        _session = session;
    }
    asio::post(session->strand, [this, session] { Connect(session); });
}

void BaseCommClient::Connect(const std::shared_ptr<Session>& session) {
    if (session->Stopped()) return;
    if (session->port < 0 || session->port > 65535) {
        Failed(session);
        return;
    }
    session->resolver.async_resolve(
        asio::ip::tcp::v4(), session->host, std::to_string(session->port),
        asio::bind_executor(session->strand, [this, session](std::error_code error,
                                                             asio::ip::tcp::resolver::results_type results) {
            if (error) {
                Failed(session);
                return;
            }
            if (session->Stopped()) return;
            asio::async_connect(
                session->socket, results,
                asio::bind_executor(session->strand,
                                    [this, session](std::error_code error, const asio::ip::tcp::endpoint&) {
                                        if (error) {
                                            Failed(session);
                                        } else {
                                            OnConnected(session);
                                        }
                                    }));
        }));
}

void BaseCommClient::Failed(const std::shared_ptr<Session>& session) {
    if (session->Stopped()) return;
    {
        std::lock_guard guard(_sessionLock);
        if (_session == session) {
            _session.reset();
            _connected = false;
        }
    }
    SetStatus(StatusTexts::FailedConnection);
}

void BaseCommClient::OnConnected(const std::shared_ptr<Session>& session) {
    auto stream = std::make_shared<TcpStream>(std::move(session->socket), _maxQueuedBytes.load());
    if (!session->Take(stream) || !SetConnectedIfCurrent(session, true)) {
        stream->Close(true);
        return;
    }
    try {
        ClientConnected.Raise(*this);
        SetStatus(StatusTexts::Connected);
    } catch (const std::exception&) {
        SetStatus(StatusTexts::FailedConnection);
        DisconnectSession(session);
        return;
    }
    // The handlers hold the connection weakly: it owns the stream, and the stream its handlers.
    std::weak_ptr<Session> weak = session;
    stream->Start(
        ReadCapacity,
        [this, weak](std::span<const std::uint8_t> bytes) {
            if (auto session = weak.lock()) Received(session, bytes.data(), bytes.size());
        },
        [this, weak](const TcpStream::End& end) {
            std::shared_ptr<Session> session = weak.lock();
            if (!session || session->Stopped()) return;
            std::string message =
                end.error == asio::error::eof ? "The peer closed the connection." : end.error.message();
            ErrorLog((end.sending ? SendFailed : ReadFailed) + message);
            DisconnectSession(session);
        });
}

void BaseCommClient::Received(const std::shared_ptr<Session>& session, const std::uint8_t* bytes,
                              std::size_t count) {
    std::lock_guard guard(_lock);
    if (session->Stopped()) return;
    _readLength = static_cast<int>(count);
    std::copy_n(bytes, count, _readBuffer.begin());
    _lastReadData = detail::AsciiText(std::span(bytes, count));
    std::vector<std::uint8_t> chunk(bytes, bytes + count);
    try {
        DataReceived.Raise(*this, chunk, static_cast<int>(count));
    } catch (const std::exception& failure) {
        ErrorLog(ReadFailed + std::string(failure.what()));
        DisconnectSession(session);
    }
}

bool BaseCommClient::SetConnectedIfCurrent(const std::shared_ptr<Session>& session, bool value) {
    // A connection that was replaced, or is on its way out, no longer speaks for the client.
    std::lock_guard guard(_sessionLock);
    if (_session != session || session->Stopped()) return false;
    _connected = value;
    return true;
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
    std::shared_ptr<TcpStream> stream = session ? session->Stream() : nullptr;
    if (!stream) return;
    std::lock_guard guard(_lock);
    switch (stream->Send(std::span(buffer + offset, static_cast<std::size_t>(count)))) {
        case TcpStream::Queued::Taken:
            return;
        case TcpStream::Queued::Closed:
            ErrorLog(SendFailed + std::string(detail::ClosedError().what()));
            break;
        case TcpStream::Queued::OverLimit:
            ErrorLog(SendFailed + std::string("the peer has not taken ") +
                     std::to_string(stream->QueuedBytes()) + " bytes, and " + std::to_string(count) +
                     " more would pass the limit of " + std::to_string(stream->MaxQueuedBytes()));
            break;
    }
    DisconnectSession(session);
}

}  // namespace Zyvo::Util::Comm
