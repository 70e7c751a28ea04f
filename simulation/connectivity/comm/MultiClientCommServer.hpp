#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class Socket;
class Wake;
}  // namespace detail

// A TCP server that keeps many peers at once, each with an id of its own, and turns what each sends into
// raw-data and text events; a chunk framed with STX ... ETX is cut into its frames. Outgoing text is
// framed. One completion thread waits on the listener and every peer, so each peer has one receive
// outstanding and its events come in order. It listens on IPAddressString, the loopback address unless
// set otherwise ("0.0.0.0" for every interface).
//
// Ids count accepted connections from 0 and are never given twice by one server.
class MultiClientCommServer {
  public:
    static constexpr int MAXBUFFERSIZE = 10240;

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
    // Unframed; true when the peer took bytes. Socket failures go to the caller.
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

    // The texts of one received chunk, as OnTextMessageReceived gets them.
    static std::vector<std::string> Texts(std::span<const std::uint8_t> chunk);

  private:
    struct Peer;
    struct Run;
    void Loop(std::shared_ptr<Run> run);
    void Accept(Run& run);
    void server_SetupReceiveCallback(const std::shared_ptr<Peer>& peer);
    void server_OnReceivedData(const std::shared_ptr<Peer>& peer);
    void Remove(const std::shared_ptr<Peer>& peer, bool notify);
    std::vector<std::shared_ptr<Peer>> Snapshot() const;
    void Disconnect(bool reconnect);

    mutable std::recursive_mutex _lock;
    // Set by the destructor: no new connection or listening period begins.
    std::atomic<bool> _closing{false};
    mutable std::mutex _tableLock;
    std::vector<std::shared_ptr<Peer>> _clients;
    std::shared_ptr<Run> _run;
    std::vector<std::thread> _oldThreads;

    std::atomic<int> _port{6012};
    std::string _ipAddressString = "127.0.0.1";
    detail::StatusValue _status;
    std::atomic<bool> _connected{false};
    std::atomic<bool> donotreconnect{false};
    std::atomic<std::int64_t> idCounter{0};
};

}  // namespace Zyvo::Util::Comm
