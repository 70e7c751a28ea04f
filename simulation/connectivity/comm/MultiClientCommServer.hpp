#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class IoThreads;
}

// A TCP server that keeps many peers at once, each with an id of its own, and turns what each sends into
// raw-data and text events; a chunk framed with STX ... ETX is cut into its frames. Outgoing text is
// framed. It listens on IPAddressString, the loopback address unless set otherwise ("0.0.0.0" for every
// interface).
//
// Threads: two threads of the server's own run every accept and receive. Each peer has one receive
// outstanding and its events come in order, on one thread at a time; different peers' events may run at
// the same time. Sends never wait for a peer: the bytes join the peer's queue, written in the background.
// A peer whose unsent bytes would pass MaxQueuedBytes is dropped (logged, OnClientDisconnected), so a peer
// that does not read holds up nobody else. Disconnect closes at once and never waits for a peer or a
// handler; an event already being raised when it is called still ends.
//
// Ids count accepted connections from 0 and are never given twice by one server.
//
// Do not destroy a server from inside one of its own handlers.
class MultiClientCommServer {
public:
    static constexpr int MAXBUFFERSIZE = 10240;
    static constexpr std::size_t DefaultMaxQueuedBytes = 4u << 20;

    MultiClientCommServer();
    virtual ~MultiClientCommServer();
    MultiClientCommServer(const MultiClientCommServer&) = delete;
    MultiClientCommServer& operator=(const MultiClientCommServer&) = delete;

    // (sender, client id)
    Zyvo::Event<MultiClientCommServer&, std::int64_t> OnClientConnected;
    Zyvo::Event<MultiClientCommServer&, std::int64_t> OnClientDisconnected;
    // (the bytes of one receive, client id)
    Zyvo::Event<const std::vector<std::uint8_t>&, std::int64_t> OnDataReceived;
    // (text, client id)
    Zyvo::Event<const std::string&, std::int64_t> OnTextMessageReceived;
    Zyvo::Event<MultiClientCommServer&, const std::string&> OnStatusChanged;

    virtual void StartListening();
    // Closes every peer (without OnClientDisconnected) and the listener, and stays down.
    virtual void Disconnect();
    void DisconnectAndReEstablish();
    // Unframed; true when the peer's queue took the bytes. A peer over its limit is dropped (false); a
    // write that fails later closes the peer with OnClientDisconnected.
    virtual bool Send(const std::vector<std::uint8_t>& buffer, std::int64_t clientId);
    // Logged, then sent framed.
    virtual bool Send(const std::string& text, std::int64_t clientId);
    virtual bool SendWithSTXETX(const std::string& text, std::int64_t clientId);
    // Unframed ASCII to every peer.
    virtual bool BroadCast(const std::string& text);
    virtual bool BroadCast(const std::vector<std::uint8_t>& message);
    std::optional<IPEndPoint> ClientIp(std::int64_t connectionId) const;
    virtual void Dispose();

    std::string IPAddressString() const;
    void SetIPAddressString(const std::string& value);
    int Port() const { return _port.load(); }
    void SetPort(int value);
    bool Connected() const { return _connected.load(); }
    void SetConnected(bool value) { _connected.store(value); }
    std::string Status() const { return _status.Get(); }
    void SetStatus(const std::string& value);
    // The number of peers in the client table.
    std::size_t ClientCount() const;
    // The bytes a peer may have waiting to be sent; peers accepted later get a new value.
    std::size_t MaxQueuedBytes() const { return _maxQueuedBytes.load(); }
    void SetMaxQueuedBytes(std::size_t value) { _maxQueuedBytes.store(value); }

    // The texts of one received chunk, as OnTextMessageReceived gets them.
    static std::vector<std::string> Texts(std::span<const std::uint8_t> chunk);

private:
    struct Peer;
    struct Run;
    void Accept(const std::shared_ptr<Run>& run);
    void Accepted(const std::shared_ptr<Run>& run, std::shared_ptr<Peer> peer);
    void server_OnReceivedData(const Peer& peer, std::span<const std::uint8_t> bytes);
    bool SendTo(const std::shared_ptr<Peer>& peer, std::span<const std::uint8_t> bytes);
    void Remove(const std::shared_ptr<Peer>& peer, bool notify);
    std::vector<std::shared_ptr<Peer>> Snapshot() const;
    void Disconnect(bool reconnect);

    mutable std::recursive_mutex _lock;
    // Set by the destructor: no new listening period begins.
    std::atomic<bool> _closing{false};
    mutable std::mutex _tableLock;
    std::vector<std::shared_ptr<Peer>> _clients;
    std::shared_ptr<Run> _run;

    std::atomic<int> _port{6012};
    std::string _ipAddressString = "127.0.0.1";
    detail::StatusValue _status;
    std::atomic<bool> _connected{false};
    std::atomic<bool> donotreconnect{false};
    std::atomic<std::int64_t> idCounter{0};
    std::atomic<std::size_t> _maxQueuedBytes{DefaultMaxQueuedBytes};
    // Released by the destructor once the table is empty: its threads are joined before the state their
    // handlers use goes.
    std::unique_ptr<detail::IoThreads> _io;
};

}  // namespace Zyvo::Util::Comm
