#include "simulation/connectivity/comm/MultiClientCommServer.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "simulation/connectivity/comm/Socket.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using detail::Socket;
using Zyvo::Simulator::KernelLog::DebugLog;
using Zyvo::Simulator::KernelLog::ErrorLog;

namespace {
constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t ETX = 0x03;
}  // namespace

struct MultiClientCommServer::Peer {
    std::shared_ptr<Socket> socket;
    std::int64_t id = 0;
    std::vector<std::uint8_t> buffer;
    std::mutex sendLock;

    bool IsConnected() const { return !socket->IsShutDown(); }
};

// One listening period: the listener, the thread that serves it and the flag that ends it.
struct MultiClientCommServer::Run {
    std::shared_ptr<Socket> listener;
    detail::Wake wake;
    std::atomic<bool> stopped{false};
    std::thread thread;
};

MultiClientCommServer::MultiClientCommServer() = default;

MultiClientCommServer::~MultiClientCommServer() {
    _closing = true;
    Dispose();
}

void MultiClientCommServer::Dispose() {
    Disconnect();
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(_tableLock);
        threads = std::move(_oldThreads);
    }
    for (std::thread& thread : threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else if (thread.joinable()) {
            thread.join();
        }
    }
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
    std::shared_ptr<Run> run = std::make_shared<Run>();
    try {
        run->listener = detail::ListenTcp(IPAddressString(), _port.load());
    } catch (const std::exception& failure) {
        ErrorLog(std::string("Could not connect ") + failure.what());
        SetStatus(StatusTexts::FailedConnection);
        return;
    }
    std::shared_ptr<Run> previous;
    {
        std::lock_guard guard(_tableLock);
        previous = std::move(_run);
        _run = run;
    }
    if (previous) {
        previous->stopped = true;
        previous->wake.Signal();
        previous->listener->Shutdown();
    }
    SetStatus(StatusTexts::Listening);
    std::lock_guard guard(_tableLock);
    if (previous && previous->thread.joinable()) _oldThreads.push_back(std::move(previous->thread));
    if (_closing || _run != run) return;
    run->thread = std::thread([this, run] { Loop(run); });
}

void MultiClientCommServer::Loop(std::shared_ptr<Run> run) {
    std::vector<pollfd> fds;
    std::vector<std::shared_ptr<Peer>> peers;
    while (!run->stopped) {
        peers = Snapshot();
        fds.assign({{run->wake.Fd(), POLLIN, 0}, {run->listener->Fd(), POLLIN, 0}});
        for (const auto& peer : peers) fds.push_back({peer->socket->Fd(), POLLIN, 0});
        // The table changes under other threads only through Disconnect, which wakes this one.
        int ready = ::poll(fds.data(), fds.size(), 100);
        if (run->stopped) return;
        if (ready <= 0) continue;
        if (fds[0].revents != 0) {
            std::uint64_t drained;
            [[maybe_unused]] auto n = ::read(run->wake.Fd(), &drained, sizeof drained);
        }
        if (fds[1].revents != 0) Accept(*run);
        for (std::size_t i = 0; i < peers.size() && !run->stopped; ++i) {
            if (fds[i + 2].revents != 0) server_OnReceivedData(peers[i]);
        }
    }
}

void MultiClientCommServer::Accept(Run& run) {
    std::shared_ptr<Socket> socket;
    try {
        socket = detail::AcceptTcp(*run.listener, run.wake);
    } catch (const std::exception& failure) {
        if (run.stopped || run.listener->IsShutDown()) {
            _connected = false;
            return;
        }
        // Running out of descriptors or a connection aborted before it was taken: report it and keep
        // accepting, after a pause, so one failure does not end the server for good.
        std::string status = std::string(StatusTexts::ErrorCasting) + failure.what();
        ErrorLog(status);
        SetStatus(status);
        ::poll(nullptr, 0, 10);
        return;
    }
    if (!socket) return;
    auto peer = std::make_shared<Peer>();
    peer->socket = std::move(socket);
    peer->id = idCounter++;
    {
        std::lock_guard guard(_tableLock);
        _clients.push_back(peer);
    }
    if (!peer->IsConnected()) {
        Remove(peer, false);
        return;
    }
    server_SetupReceiveCallback(peer);
    _connected = true;
    donotreconnect = false;
    OnClientConnected.Raise(*this, peer->id);
}

void MultiClientCommServer::server_SetupReceiveCallback(const std::shared_ptr<Peer>& peer) {
    try {
        if (peer->buffer.empty()) peer->buffer.resize(MAXBUFFERSIZE);
        // A connected peer waits in the completion thread's set for its next receive.
        if (peer->IsConnected()) return;
        OnClientDisconnected.Raise(*this, peer->id);
        Remove(peer, false);
    } catch (const std::exception&) {
    }
}

void MultiClientCommServer::Remove(const std::shared_ptr<Peer>& peer, bool notify) {
    peer->socket->Shutdown();
    bool removed = false;
    {
        std::lock_guard guard(_tableLock);
        auto it = std::find(_clients.begin(), _clients.end(), peer);
        if (it != _clients.end()) {
            _clients.erase(it);
            removed = true;
        }
    }
    if (removed && notify) OnClientDisconnected.Raise(*this, peer->id);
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

void MultiClientCommServer::server_OnReceivedData(const std::shared_ptr<Peer>& peer) {
    int count = 0;
    try {
        count = peer->socket->Receive(peer->buffer.data(), MAXBUFFERSIZE);
    } catch (const std::exception& failure) {
        detail::WriteLine(std::string("Exception at receiving: ") + failure.what());
        // A peer that can no longer be read is closed rather than kept in the table unread.
        Remove(peer, true);
        return;
    }
    if (count < 0) return;
    if (count == 0) {
        Remove(peer, true);
        return;
    }
    std::vector<std::uint8_t> copy(peer->buffer.begin(), peer->buffer.begin() + count);
    try {
        OnDataReceived.Raise(copy, peer->id);
    } catch (const std::exception& failure) {
        detail::WriteLine(std::string("Exception at receiving: ") + failure.what());
    }
    try {
        for (const std::string& text : Texts(copy)) OnTextMessageReceived.Raise(text, peer->id);
    } catch (...) {
    }
    server_SetupReceiveCallback(peer);
}

bool MultiClientCommServer::Send(const std::vector<std::uint8_t>& buffer, std::int64_t clientId) {
    for (const auto& peer : Snapshot()) {
        if (peer->id != clientId || !peer->IsConnected()) continue;
        std::lock_guard guard(peer->sendLock);
        peer->socket->SendAll(buffer);
        if (!buffer.empty()) return true;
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
        if (!peer->IsConnected()) continue;
        std::lock_guard guard(peer->sendLock);
        peer->socket->SendAll(message);
        taken = taken || !message.empty();
    }
    return taken;
}

std::optional<IPEndPoint> MultiClientCommServer::ClientIp(std::int64_t connectionId) const {
    for (const auto& peer : Snapshot()) {
        if (peer->id == connectionId) return peer->socket->Remote();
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
        if (run) peers = std::move(_clients);
        _clients.clear();
    }
    if (run) {
        try {
            run->stopped = true;
            run->wake.Signal();
            run->listener->Shutdown();
        } catch (const std::exception& failure) {
            DebugLog(failure.what());
        }
        // After this no event of the old period is raised, unless called from one of its handlers.
        if (run->thread.joinable()) {
            if (run->thread.get_id() == std::this_thread::get_id()) {
                std::lock_guard guard(_tableLock);
                _oldThreads.push_back(std::move(run->thread));
            } else {
                run->thread.join();
            }
        }
        for (const auto& peer : peers) peer->socket->Shutdown();
    }
    SetStatus(StatusTexts::Disconnected);
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
