#pragma once

#include <asio.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "simulation/connectivity/comm/IPEndPoint.hpp"

namespace Zyvo::Util::Comm::detail {

// One connected TCP socket: a read always outstanding and a queue of bytes to send, both worked off on
// the stream's strand, so that the stream's events come in order and a peer that does not read holds up
// nobody but itself. The bytes waiting to be sent are bounded; a send past the bound is refused and the
// owner drops the peer.
//
// Send, Close and the accessors may be called from any thread; the socket itself is only touched on the
// strand. The handlers given to Start run on the strand, never with a lock of the stream held, so they may
// call Send and Close. Held by std::shared_ptr.
class TcpStream : public std::enable_shared_from_this<TcpStream> {
public:
    // Why the stream ended: the first failure of a read or a write, or Close.
    struct End {
        std::error_code error;
        bool sending = false;
        // Closed by its owner with Close(false).
        bool closed = false;
    };
    using DataHandler = std::function<void(std::span<const std::uint8_t>)>;
    using EndHandler = std::function<void(const End&)>;
    enum class Queued { Taken, Closed, OverLimit };

    TcpStream(asio::ip::tcp::socket socket, std::size_t maxQueuedBytes);

    // Begins reading, once: each read of up to readSize bytes goes to data, and then end is called once,
    // unless the stream was closed quietly.
    void Start(std::size_t readSize, DataHandler data, EndHandler end);
    // Queues a copy of the bytes. Refused when closed, or when the bytes waiting would pass the bound.
    Queued Send(std::span<const std::uint8_t> bytes);
    // Closed at once: nothing more is sent or handed to data, and the socket is closed on the strand, as
    // soon as a handler running there returns. Quietly, end is not called; otherwise it is, with closed set.
    void Close(bool quietly);

    bool IsOpen() const;
    const std::optional<IPEndPoint>& Remote() const { return _remote; }
    std::size_t QueuedBytes() const;
    std::size_t MaxQueuedBytes() const { return _maxQueuedBytes; }

private:
    void ReadNext();
    void OnRead(const std::error_code& error, std::size_t count);
    void WriteNext();
    void OnWrite(const std::error_code& error);
    // Marks the stream closed; the first reason wins. Call with _lock held.
    void CloseLocked(const End& reason, bool quietly);
    // On the strand: closes the socket, which ends the waiting read and write.
    void CloseSocket();
    // Calls end once, on the strand, when reading has stopped.
    void Finish();

    mutable std::mutex _lock;
    asio::ip::tcp::socket _socket;
    asio::strand<asio::any_io_executor> _strand;
    std::optional<IPEndPoint> _remote;
    std::size_t _maxQueuedBytes;
    std::vector<std::uint8_t> _readBuffer;
    DataHandler _data;
    EndHandler _end;
    bool _closed = false;
    bool _quiet = false;
    bool _finished = false;
    std::optional<End> _reason;
    // Bytes handed in and not yet written; the batch is the part being written.
    std::vector<std::vector<std::uint8_t>> _queue;
    std::vector<std::vector<std::uint8_t>> _batch;
    std::size_t _queued = 0;
    bool _writing = false;
};

}  // namespace Zyvo::Util::Comm::detail
