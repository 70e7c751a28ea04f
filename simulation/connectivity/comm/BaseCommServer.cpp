#include "simulation/connectivity/comm/BaseCommServer.hpp"

#include "simulation/connectivity/comm/CommText.hpp"
#include "simulation/connectivity/comm/detail/IoThreads.hpp"
#include "simulation/connectivity/comm/detail/Net.hpp"
#include "simulation/connectivity/comm/detail/StreamSlot.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::TcpStream;
using Zyvo::Simulator::KernelLog::ErrorLog;

// One listening period: the wait for a peer on the listener, then that peer.
struct detail::TcpServerSession : detail::StreamSlot {
    std::shared_ptr<Listener> listener;
    void Stop() { StopStream(); }
};

using Session = detail::TcpServerSession;

BaseCommServer::BaseCommServer() : ServerCore(6012), _io(std::make_unique<detail::IoThreads>(1)) {}

BaseCommServer::~BaseCommServer() {
    _closing = true;
    Dispose();
    _io.reset();
}

void BaseCommServer::Dispose() {
    Disconnect();
    ServerConnected.Clear();
    DataReceived.Clear();
    StatusChanged.Clear();
}

std::vector<std::uint8_t> BaseCommServer::ReadBuffer() const {
    std::lock_guard guard(_lock);
    return _readBuffer;
}

void BaseCommServer::StartListening() {
    if (_closing) return;
    _io->Start();
    std::shared_ptr<Session> session;
    std::shared_ptr<Session> previous;
    std::shared_ptr<detail::Listener> stale;
    std::shared_ptr<detail::Listener> listener;
    {
        std::lock_guard guard(_sessionLock);
        // A listener made for another address or port is made again.
        if (_listener && (_listener->Address() != _ipAddressString || _listener->Port() != _port.load()))
            stale = std::move(_listener);
        if (stale) stale->Close();
        if (!_listener) {
            try {
                _listener =
                    std::make_shared<detail::Listener>(_io->Context(), _ipAddressString, _port.load());
            } catch (const std::exception& failure) {
                ErrorLog(std::string("Could not connect ") + failure.what());
            }
        }
        if (_listener) {
            previous = std::move(_session);
            session = std::make_shared<Session>();
            session->listener = _listener;
            _session = session;
            listener = _listener;
        }
    }
    if (previous) previous->Stop();
    if (!session) {
        SetStatus(StatusTexts::FailedConnection);
        return;
    }
    SetStatus(StatusTexts::Listening);
    Accept(listener);
}

void BaseCommServer::Accept(const std::shared_ptr<detail::Listener>& listener) {
    listener->Accept([this, listener](std::error_code error, asio::ip::tcp::socket socket) {
        // A closed listener ends its wait quietly.
        if (listener->IsClosed()) return;
        std::shared_ptr<Session> session = CurrentSession();
        if (!session || session->listener != listener) return;
        if (error) {
            if (session->Stopped()) return;
            SetStatus(std::string(StatusTexts::ErrorCasting) + error.message());
            _connected = false;
            return;
        }
        auto stream = std::make_shared<TcpStream>(std::move(socket), _maxQueuedBytes.load());
        if (!session->Take(stream)) {
            stream->Close(true);
            return;
        }
        Serve(session);
    });
}

void BaseCommServer::Serve(const std::shared_ptr<Session>& session) {
    std::shared_ptr<TcpStream> stream = session->Stream();
    try {
        _connected = true;
        donotreconnect = false;
        ServerConnected.Raise(*this, stream->Remote().value_or(IPEndPoint{}));
        SetStatus(StatusTexts::Connected);
        std::lock_guard guard(_lock);
        _readBuffer.assign(MAXBUFFERSIZE, 0);
    } catch (const detail::SocketError& failure) {
        SetStatus(std::string(StatusTexts::ConnectionClosed) + failure.what());
        _connected = false;
        return;
    } catch (const std::exception& failure) {
        SetStatus(std::string(StatusTexts::FailedConnection) + " " + failure.what());
        _connected = false;
        return;
    }
    std::weak_ptr<Session> weak = session;
    stream->Start(
        MAXBUFFERSIZE,
        [this](std::span<const std::uint8_t> bytes) {
            {
                std::lock_guard guard(_lock);
                std::copy(bytes.begin(), bytes.end(), _readBuffer.begin());
            }
            std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
            try {
                DataReceived.Raise(*this, copy, static_cast<int>(copy.size()));
            } catch (const std::exception& failure) {
                ErrorLog(std::string("basecomm server could no longer read data ") + failure.what());
            }
        },
        [this, weak](const TcpStream::End& end) {
            std::shared_ptr<Session> session = weak.lock();
            if (!session || session->Stopped()) return;
            std::string message =
                end.error == asio::error::eof ? "The peer closed the connection." : end.error.message();
            ErrorLog(std::string(end.sending ? "basecomm server could no longer send data "
                                             : "basecomm server could no longer read data ") +
                     message);
            Close(true, session.get());
        });
}

void BaseCommServer::Send(const std::string& text) { Send(detail::AsciiBytes(text)); }

void BaseCommServer::Send(const std::vector<std::uint8_t>& buffer) {
    std::shared_ptr<Session> session = CurrentSession();
    if (!session || !session->Stream()) return;
    detail::SendGuarded([&] { Write(buffer.data(), 0, static_cast<int>(buffer.size())); },
                        [&] { Close(true, session.get()); });
}

void BaseCommServer::Write(const std::uint8_t* buffer, int offset, int count) {
    std::shared_ptr<Session> session = CurrentSession();
    std::shared_ptr<TcpStream> stream = session ? session->Stream() : nullptr;
    if (!stream) return;
    std::lock_guard guard(_lock);
    switch (stream->Send(std::span(buffer + offset, static_cast<std::size_t>(count)))) {
        case TcpStream::Queued::Taken:
            return;
        case TcpStream::Queued::Closed:
            throw detail::ClosedError();
        case TcpStream::Queued::OverLimit:
            throw detail::SocketError("the peer has not taken " + std::to_string(stream->QueuedBytes()) +
                                      " bytes, and " + std::to_string(count) +
                                      " more would pass the limit of " +
                                      std::to_string(stream->MaxQueuedBytes()));
    }
}

void BaseCommServer::Disconnect() { Close(false, nullptr); }

void BaseCommServer::DisconnectAndReEstablish() { Close(true, nullptr); }

void BaseCommServer::Disconnect(bool reconnect) { Close(reconnect, nullptr); }

void BaseCommServer::Close(bool reconnect, const detail::TcpServerSession* only) {
    std::shared_ptr<Session> session;
    std::shared_ptr<detail::Listener> listener;
    {
        std::lock_guard guard(_sessionLock);
        if (only != nullptr && _session.get() != only) return;
        if (!reconnect) donotreconnect = true;
        session = std::move(_session);
        // Waiting for the next peer keeps the listener, so a peer that connects meanwhile is not refused.
        if (!reconnect) listener = std::move(_listener);
    }
    // Stopped first: its reading then ends quietly instead of reporting.
    if (session) session->Stop();
    _connected = false;
    if (listener) listener->Close();
    SetStatus(StatusTexts::Disconnected);
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
