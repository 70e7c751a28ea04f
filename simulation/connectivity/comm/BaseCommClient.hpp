#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class IoThreads;
}

// A TCP client: connects to one remote endpoint, reads whatever arrives and sends bytes or text,
// optionally framed with STX and ETX. Socket failures never reach the caller: they are logged through the
// current environment, set the status and, for transport failures (a peer that closed its end included),
// disconnect. The client never reconnects by itself.
//
// Threads: a thread of the client's own connects and reads, and raises the events. Sends never wait for
// the peer: the bytes join the connection's queue, written in the background; when the unsent bytes would
// pass MaxQueuedBytes the send is refused, logged, and the client disconnects. Disconnect never waits.
//
// Do not destroy a client from inside one of its own handlers.
class BaseCommClient {
public:
    static constexpr std::uint8_t STX = 0x02;
    static constexpr std::uint8_t ETX = 0x03;
    static constexpr int ReadCapacity = 1024;
    static constexpr std::size_t DefaultMaxQueuedBytes = 4u << 20;

    BaseCommClient();
    virtual ~BaseCommClient();
    BaseCommClient(const BaseCommClient&) = delete;
    BaseCommClient& operator=(const BaseCommClient&) = delete;

    // (sender)
    Zyvo::Event<BaseCommClient&> ClientConnected;
    // (sender, the bytes of one read, their count); raised on the client's thread with the lock held, so a
    // handler may send.
    Zyvo::Event<BaseCommClient&, const std::vector<std::uint8_t>&, int> DataReceived;
    // (sender, new status)
    Zyvo::Event<BaseCommClient&, const std::string&> ClientStatusChanged;

    // Starts connecting to IpString:Port and returns at once; the result comes as events. Without an
    // address nothing happens.
    void InitiateConnection();
    void Disconnect();

    virtual void Send(const std::vector<std::uint8_t>& buffer);
    // ASCII, framed when SendWithSTXETX is set and the text is not framed already.
    virtual void Send(const std::string& text);
    // Disconnects and drops every subscriber.
    void Dispose();

    std::string IpString() const;
    void SetIpString(const std::string& value);
    int Port() const { return _port.load(); }
    // A different port disconnects first.
    void SetPort(int value);
    bool Connected() const { return _connected.load(); }
    // False on a live connection ends it, as a failure would.
    void SetConnected(bool value);
    std::vector<std::uint8_t> ReadBuffer() const;
    int ReadLength() const { return _readLength.load(); }
    std::string LastReadData() const;
    void SetLastReadData(const std::string& value);
    std::string Status() const { return _status.Get(); }
    void SetStatus(const std::string& value);
    bool SendWithSTXETX() const { return _sendWithSTXETX.load(); }
    void SetSendWithSTXETX(bool value) { _sendWithSTXETX.store(value); }
    // The bytes that may wait to be sent; the next connection gets a new value.
    std::size_t MaxQueuedBytes() const { return _maxQueuedBytes.load(); }
    void SetMaxQueuedBytes(std::size_t value) { _maxQueuedBytes.store(value); }

protected:
    void Write(const std::uint8_t* buffer, int offset, int count);

private:
    struct Session;
    void Connect(const std::shared_ptr<Session>& session);
    void OnConnected(const std::shared_ptr<Session>& session);
    void Failed(const std::shared_ptr<Session>& session);
    void Received(const std::shared_ptr<Session>& session, const std::uint8_t* bytes, std::size_t count);
    // Sets the connected flag for this connection while it is the client's current one; false when it is not.
    bool SetConnectedIfCurrent(const std::shared_ptr<Session>& session, bool value);
    // Disconnects when this connection is still the current one.
    void DisconnectSession(const std::shared_ptr<Session>& session);
    std::shared_ptr<Session> CurrentSession() const;

    mutable std::recursive_mutex _lock;
    // Set by the destructor: no new connection begins.
    std::atomic<bool> _closing{false};
    // Guards the session and the address; never held while a handler runs.
    mutable std::mutex _sessionLock;
    std::shared_ptr<Session> _session;

    std::atomic<int> _port{6012};
    std::string _ipString;
    detail::StatusValue _status;
    std::atomic<bool> _connected{false};
    std::string _lastReadData;
    std::vector<std::uint8_t> _readBuffer;
    std::atomic<int> _readLength{0};
    std::atomic<bool> _sendWithSTXETX{false};
    std::atomic<std::size_t> _maxQueuedBytes{DefaultMaxQueuedBytes};
    // Released by the destructor first: its threads are joined before the state their handlers use goes.
    std::unique_ptr<detail::IoThreads> _io;
};

}  // namespace Zyvo::Util::Comm
