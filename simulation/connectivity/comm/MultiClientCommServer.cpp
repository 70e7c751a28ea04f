#include "simulation/connectivity/comm/MultiClientCommServer.hpp"

#include <algorithm>

#include "simulation/connectivity/comm/CommText.hpp"
#include "simulation/connectivity/comm/detail/IoThreads.hpp"
#include "simulation/connectivity/comm/detail/Net.hpp"
#include "simulation/connectivity/comm/detail/TcpStream.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::TcpStream;
using Zyvo::Simulator::KernelLog::ErrorLog;

namespace {
constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t ETX = 0x03;
}  // namespace

struct MultiClientCommServer::Peer {
    std::shared_ptr<TcpStream> stream;
    std::int64_t id = 0;
};

// One listening period: its listener, and the pause before accepting again after a failed accept.
struct MultiClientCommServer::Run {
    explicit Run(asio::io_context& io) : retry(io) {}
    std::shared_ptr<detail::Listener> listener;
    std::mutex lock;
    asio::steady_timer retry;
};

MultiClientCommServer::MultiClientCommServer() : _io(std::make_unique<detail::IoThreads>(2)) {}

MultiClientCommServer::~MultiClientCommServer() {
    _closing = true;
    Dispose();
    _io.reset();
}

void MultiClientCommServer::Dispose() {
    Disconnect();
    OnClientConnected.Clear();
    OnClientDisconnected.Clear();
    OnDataReceived.Clear();
    OnTextMessageReceived.Clear();
    OnStatusChanged.Clear();
}

std::string MultiClientCommServer::IPAddressString() const {
    std::lock_guard guard(_tableLock);
    return _ipAddressString;
}

void MultiClientCommServer::SetIPAddressString(const std::string& value) {
    std::lock_guard guard(_tableLock);
    _ipAddressString = value;
}

void MultiClientCommServer::SetPort(int value) {
    if (value == _port.load()) return;
    Disconnect();
    _port.store(value);
}

void MultiClientCommServer::SetStatus(const std::string& value) {
    if (_status.Set(value)) OnStatusChanged.Raise(*this, value);
}

std::size_t MultiClientCommServer::ClientCount() const {
    std::lock_guard guard(_tableLock);
    return _clients.size();
}

std::vector<std::shared_ptr<MultiClientCommServer::Peer>> MultiClientCommServer::Snapshot() const {
    std::lock_guard guard(_tableLock);
    return _clients;
}

void MultiClientCommServer::StartListening() {
    if (_closing) return;
    _io->Start();
    auto run = std::make_shared<Run>(_io->Context());
    try {
        run->listener = std::make_shared<detail::Listener>(_io->Context(), IPAddressString(), _port.load());
    } catch (const std::exception& failure) {
        ErrorLog(std::string("Could not connect ") + failure.what());
        SetStatus(StatusTexts::FailedConnection);
        return;
    }
    std::shared_ptr<Run> previous;
    {
        std::lock_guard guard(_tableLock);
        previous = std::exchange(_run, run);
    }
    if (previous) previous->listener->Close();
    SetStatus(StatusTexts::Listening);
    Accept(run);
}

void MultiClientCommServer::Accept(const std::shared_ptr<Run>& run) {
    run->listener->Accept([this, run](std::error_code error, asio::ip::tcp::socket socket) {
        if (run->listener->IsClosed()) return;
        if (error) {
            // Running out of descriptors or a connection aborted before it was taken: report it and keep
            // accepting, after a pause, so one failure does not end the server for good.
            std::string status = std::string(StatusTexts::ErrorCasting) + error.message();
            ErrorLog(status);
            SetStatus(status);
            std::lock_guard guard(run->lock);
            run->retry.expires_after(std::chrono::milliseconds(10));
            run->retry.async_wait([this, run](std::error_code cancelled) {
                if (!cancelled) Accept(run);
            });
            return;
        }
        auto peer = std::make_shared<Peer>();
        peer->stream = std::make_shared<TcpStream>(std::move(socket), _maxQueuedBytes.load());
        Accepted(run, std::move(peer));
    });
}

void MultiClientCommServer::Accepted(const std::shared_ptr<Run>& run, std::shared_ptr<Peer> peer) {
    {
        std::lock_guard guard(_tableLock);
        // A period that Disconnect ended takes no more peers.
        if (_run != run) {
            peer->stream->Close(true);
            return;
        }
        peer->id = idCounter++;
        _clients.push_back(peer);
    }
    Accept(run);
    if (!peer->stream->IsOpen()) {
        Remove(peer, false);
        return;
    }
    _connected = true;
    donotreconnect = false;
    try {
        OnClientConnected.Raise(*this, peer->id);
    } catch (const std::exception& failure) {
        ErrorLog(std::string("OnClientConnected failed ") + failure.what());
    }
    // The handlers hold the peer weakly: the peer owns its stream, and the stream its handlers.
    std::weak_ptr<Peer> weak = peer;
    peer->stream->Start(
        MAXBUFFERSIZE,
        [this, weak](std::span<const std::uint8_t> bytes) {
            if (auto peer = weak.lock()) server_OnReceivedData(*peer, bytes);
        },
        [this, weak](const TcpStream::End& end) {
            auto peer = weak.lock();
            if (!peer) return;
            if (end.sending) {
                ErrorLog("MultiClientCommServer could no longer send to client " + std::to_string(peer->id) +
                         ": " + end.error.message());
            } else if (!end.closed && end.error != asio::error::eof) {
                detail::WriteLine("Exception at receiving: " + end.error.message());
            }
            Remove(peer, true);
        });
}

void MultiClientCommServer::Remove(const std::shared_ptr<Peer>& peer, bool notify) {
    peer->stream->Close(!notify);
    bool removed = false;
    {
        std::lock_guard guard(_tableLock);
        auto it = std::find(_clients.begin(), _clients.end(), peer);
        if (it != _clients.end()) {
            _clients.erase(it);
            removed = true;
        }
    }
    if (!removed || !notify) return;
    try {
        OnClientDisconnected.Raise(*this, peer->id);
    } catch (const std::exception& failure) {
        ErrorLog(std::string("OnClientDisconnected failed ") + failure.what());
    }
}

std::vector<std::string> MultiClientCommServer::Texts(std::span<const std::uint8_t> chunk) {
    std::vector<std::string> texts;
    bool framed = chunk.size() >= 3 && chunk.front() == STX && chunk.back() == ETX;
    if (!framed) {
        texts.push_back(detail::AsciiText(chunk));
        return texts;
    }
    std::optional<std::vector<std::uint8_t>> open;
    for (std::uint8_t b : chunk) {
        if (b == STX) {
            open.emplace();
        } else if (b == ETX) {
            if (open && !open->empty()) texts.push_back(detail::AsciiText(*open));
            open.reset();
        } else if (open) {
            open->push_back(b);
        }
    }
    return texts;
}

void MultiClientCommServer::server_OnReceivedData(const Peer& peer, std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    try {
        OnDataReceived.Raise(copy, peer.id);
    } catch (const std::exception& failure) {
        detail::WriteLine(std::string("Exception at receiving: ") + failure.what());
    }
    try {
        for (const std::string& text : Texts(copy)) OnTextMessageReceived.Raise(text, peer.id);
    } catch (...) {
    }
}

bool MultiClientCommServer::SendTo(const std::shared_ptr<Peer>& peer, std::span<const std::uint8_t> bytes) {
    switch (peer->stream->Send(bytes)) {
        case TcpStream::Queued::Taken:
            return !bytes.empty();
        case TcpStream::Queued::Closed:
            return false;
        case TcpStream::Queued::OverLimit:
            break;
    }
    ErrorLog("MultiClientCommServer dropped client " + std::to_string(peer->id) + ": it has not taken " +
             std::to_string(peer->stream->QueuedBytes()) + " bytes, and " + std::to_string(bytes.size()) +
             " more would pass the limit of " + std::to_string(peer->stream->MaxQueuedBytes()));
    // Its receive ends with the close and removes it, with OnClientDisconnected, in order with its data.
    peer->stream->Close(false);
    return false;
}

bool MultiClientCommServer::Send(const std::vector<std::uint8_t>& buffer, std::int64_t clientId) {
    for (const auto& peer : Snapshot()) {
        if (peer->id != clientId || !peer->stream->IsOpen()) continue;
        if (SendTo(peer, buffer)) return true;
    }
    return false;
}

bool MultiClientCommServer::Send(const std::string& text, std::int64_t clientId) {
    std::lock_guard guard(_lock);
    Zyvo::Simulator::KernelLog::Log("CommServerSend will send " + text);
    detail::WriteLine("Sending tesx: " + text);
    return SendWithSTXETX(text, clientId);
}

bool MultiClientCommServer::SendWithSTXETX(const std::string& text, std::int64_t clientId) {
    std::vector<std::uint8_t> bytes = detail::AsciiBytes(text);
    bytes.insert(bytes.begin(), STX);
    bytes.push_back(ETX);
    return Send(bytes, clientId);
}

bool MultiClientCommServer::BroadCast(const std::string& text) { return BroadCast(detail::AsciiBytes(text)); }

bool MultiClientCommServer::BroadCast(const std::vector<std::uint8_t>& message) {
    bool taken = false;
    for (const auto& peer : Snapshot()) {
        if (!peer->stream->IsOpen()) continue;
        taken = SendTo(peer, message) || taken;
    }
    return taken;
}

std::optional<IPEndPoint> MultiClientCommServer::ClientIp(std::int64_t connectionId) const {
    for (const auto& peer : Snapshot()) {
        if (peer->id == connectionId) return peer->stream->Remote();
    }
    return std::nullopt;
}

void MultiClientCommServer::Disconnect() { Disconnect(false); }

void MultiClientCommServer::DisconnectAndReEstablish() { Disconnect(true); }

void MultiClientCommServer::Disconnect(bool reconnect) {
    if (!reconnect) donotreconnect = true;
    _connected = false;
    std::shared_ptr<Run> run;
    std::vector<std::shared_ptr<Peer>> peers;
    {
        std::lock_guard guard(_tableLock);
        run = std::move(_run);
        peers = std::move(_clients);
        _clients.clear();
    }
    if (run) {
        run->listener->Close();
        std::lock_guard guard(run->lock);
        run->retry.cancel();
    }
    for (const auto& peer : peers) peer->stream->Close(true);
    SetStatus(StatusTexts::Disconnected);
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
