#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"
#include "simulation/connectivity/comm/ServerCore.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class IoThreads;
class Listener;
struct TcpServerSession;
}  // namespace detail

// A TCP server that serves one peer at a time and waits for the next after a transport failure (a peer
// that closed its end included). It listens on IPAddressString, the loopback address unless set otherwise
// ("0.0.0.0" for every interface). Socket failures never reach the callers of the public operations; they
// are logged through the current environment and set the status.
//
// Threads: a thread of the server's own accepts and reads, and raises the events. Sends never wait for the
// peer: the bytes join its queue, written in the background; a peer whose unsent bytes would pass
// MaxQueuedBytes is dropped (logged) and the server waits for the next. The listener stays open from
// StartListening to a plain Disconnect, so a peer that connects again at once is taken, not refused.
// Disconnect never waits for the peer or a handler.
//
// Do not destroy a server from inside one of its own handlers.
class BaseCommServer : public detail::ServerCore<BaseCommServer, detail::TcpServerSession> {
public:
    static constexpr int MAXBUFFERSIZE = 1024;
    static constexpr std::size_t DefaultMaxQueuedBytes = 4u << 20;

    BaseCommServer();
    virtual ~BaseCommServer();
    BaseCommServer(const BaseCommServer&) = delete;
    BaseCommServer& operator=(const BaseCommServer&) = delete;

    // (sender, the peer's address)
    Zyvo::Event<BaseCommServer&, const IPEndPoint&> ServerConnected;
    // (sender, the bytes read, their count); raised on the server's thread.
    Zyvo::Event<BaseCommServer&, const std::vector<std::uint8_t>&, int> DataReceived;

    // Opens the listener if needed and waits, in the background, for one peer.
    virtual void StartListening();
    // Closes peer and listener and stays down.
    virtual void Disconnect();
    // Closes the peer and waits for the next one at once.
    void DisconnectAndReEstablish();
    virtual void Send(const std::vector<std::uint8_t>& buffer);
    // ASCII, never framed.
    virtual void Send(const std::string& text);
    // Disconnects and drops every subscriber.
    virtual void Dispose();

    std::vector<std::uint8_t> ReadBuffer() const;
    int ReadLength() const { return _readLength.load(); }
    void SetReadLength(int value) { _readLength.store(value); }
    // The bytes the peer may have waiting to be sent; the next peer gets a new value.
    std::size_t MaxQueuedBytes() const { return _maxQueuedBytes.load(); }
    void SetMaxQueuedBytes(std::size_t value) { _maxQueuedBytes.store(value); }

protected:
    // Queues bytes for the current peer; nothing without one. A closed peer is a ClosedError, one over
    // its limit an IOException.
    virtual void Write(const std::uint8_t* buffer, int offset, int count);
    void Disconnect(bool reconnect);

private:
    void Accept(const std::shared_ptr<detail::Listener>& listener);
    void Serve(const std::shared_ptr<detail::TcpServerSession>& session);
    // Disconnect, when only is null or still the current session.
    void Close(bool reconnect, const detail::TcpServerSession* only);

    std::shared_ptr<detail::Listener> _listener;
    std::vector<std::uint8_t> _readBuffer;
    std::atomic<int> _readLength{0};
    std::atomic<std::size_t> _maxQueuedBytes{DefaultMaxQueuedBytes};
    // Released by the destructor first: its threads are joined before the state their handlers use goes.
    std::unique_ptr<detail::IoThreads> _io;
};

}  // namespace Zyvo::Util::Comm
