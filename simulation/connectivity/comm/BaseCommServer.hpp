#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/comm/CommStatus.hpp"
#include "simulation/connectivity/comm/IPEndPoint.hpp"
#include "simulation/connectivity/comm/ServerCore.hpp"

namespace Zyvo::Util::Comm {

namespace detail {
class Socket;
struct TcpServerSession;
}

// A TCP server that serves one peer at a time, reads on a thread of its own, and listens again after a
// transport failure (a peer that closed its end included). It listens on IPAddressString, the loopback
// address unless set otherwise ("0.0.0.0" for every interface). Socket failures never reach the callers of
// the public operations; they are logged through the current environment and set the status.
//
// Do not destroy a server from inside one of its own handlers.
class BaseCommServer : public detail::ServerCore<BaseCommServer, detail::TcpServerSession> {
  public:
    static constexpr int MAXBUFFERSIZE = 1024;

    BaseCommServer();
    virtual ~BaseCommServer();
    BaseCommServer(const BaseCommServer&) = delete;
    BaseCommServer& operator=(const BaseCommServer&) = delete;

    // (sender, the peer's address)
    Zyvo::Event<BaseCommServer&, const IPEndPoint&> ServerConnected;
    // (sender, the bytes read, their count); raised on the reading thread.
    Zyvo::Event<BaseCommServer&, const std::vector<std::uint8_t>&, int> DataReceived;

    // Starts the listener if needed and waits, in the background, for one peer.
    virtual void StartListening();
    // Closes peer and listener and stays down.
    virtual void Disconnect();
    // Closes peer and listener and listens again at once.
    void DisconnectAndReEstablish();
    virtual void Send(const std::vector<std::uint8_t>& buffer);
    // ASCII, never framed.
    virtual void Send(const std::string& text);
    // Disconnects and drops every subscriber.
    virtual void Dispose();

    std::vector<std::uint8_t> ReadBuffer() const;
    int ReadLength() const { return _readLength.load(); }
    void SetReadLength(int value) { _readLength.store(value); }

  protected:
    virtual void Reading();
    // 0 without a stream or without data waiting; failures go to the caller.
    virtual int Read(std::uint8_t* buffer, int offset, int count);
    // Failures go to the caller.
    virtual void Write(const std::uint8_t* buffer, int offset, int count);
    void Disconnect(bool reconnect);

  private:
    void Run(std::shared_ptr<detail::TcpServerSession> session);
    void ReadLoop(const std::shared_ptr<detail::TcpServerSession>& session);
    int ReadFrom(detail::Socket& socket, std::uint8_t* buffer, int count);
    std::shared_ptr<detail::Socket> Stream() const;

    std::shared_ptr<detail::Socket> _listener;
    std::string _listenerAddress;
    int _listenerPort = -1;
    std::vector<std::uint8_t> _readBuffer;
    std::atomic<int> _readLength{0};
};

}  // namespace Zyvo::Util::Comm
