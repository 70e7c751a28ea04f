#include "simulation/connectivity/comm/detail/TcpStream.hpp"

#include "simulation/connectivity/comm/detail/Net.hpp"

namespace Zyvo::Util::Comm::detail {

TcpStream::TcpStream(asio::ip::tcp::socket socket, std::size_t maxQueuedBytes)
    : _socket(std::move(socket)),
      _strand(asio::make_strand(_socket.get_executor())),
      _maxQueuedBytes(maxQueuedBytes) {
    std::error_code error;
    asio::ip::tcp::endpoint remote = _socket.remote_endpoint(error);
    if (!error) _remote = EndPointOf(remote);
    _socket.set_option(asio::ip::tcp::no_delay(true), error);
}

void TcpStream::Start(std::size_t readSize, DataHandler data, EndHandler end) {
    {
        std::lock_guard guard(_lock);
        _readBuffer.resize(readSize);
        _data = std::move(data);
        _end = std::move(end);
    }
    asio::post(_strand, [self = shared_from_this()] { self->ReadNext(); });
}

void TcpStream::ReadNext() {
    bool closed;
    {
        std::lock_guard guard(_lock);
        closed = _closed;
    }
    if (closed) {
        CloseSocket();
        Finish();
        return;
    }
    _socket.async_read_some(
        asio::buffer(_readBuffer),
        asio::bind_executor(_strand, [self = shared_from_this()](std::error_code error, std::size_t count) {
            self->OnRead(error, count);
        }));
}

void TcpStream::OnRead(const std::error_code& error, std::size_t count) {
    {
        std::lock_guard guard(_lock);
        if (error && !_closed) CloseLocked(End{error, false, false}, false);
        if (_closed) count = 0;
    }
    if (count == 0) {
        CloseSocket();
        Finish();
        return;
    }
    // Only this strand touches the read buffer between two reads.
    _data(std::span<const std::uint8_t>(_readBuffer.data(), count));
    ReadNext();
}

void TcpStream::Finish() {
    EndHandler end;
    End reason;
    {
        std::lock_guard guard(_lock);
        if (_finished) return;
        _finished = true;
        reason = _reason.value_or(End{asio::error::operation_aborted, false, true});
        if (!_quiet) end = std::move(_end);
        _end = nullptr;
    }
    // The handlers may hold their owner; they go with the stream's reading.
    _data = nullptr;
    if (end) end(reason);
}

TcpStream::Queued TcpStream::Send(std::span<const std::uint8_t> bytes) {
    std::lock_guard guard(_lock);
    if (_closed) return Queued::Closed;
    if (bytes.empty()) return Queued::Taken;
    if (_queued + bytes.size() > _maxQueuedBytes) return Queued::OverLimit;
    _queue.emplace_back(bytes.begin(), bytes.end());
    _queued += bytes.size();
    if (!_writing) {
        _writing = true;
        asio::post(_strand, [self = shared_from_this()] { self->WriteNext(); });
    }
    return Queued::Taken;
}

void TcpStream::WriteNext() {
    std::lock_guard guard(_lock);
    if (_closed || _queue.empty()) {
        _writing = false;
        return;
    }
    // The batch is only touched on the strand; the lock guards the queue it is taken from.
    _batch.swap(_queue);
    std::vector<asio::const_buffer> buffers;
    buffers.reserve(_batch.size());
    for (const auto& bytes : _batch) buffers.push_back(asio::buffer(bytes));
    asio::async_write(
        _socket, buffers,
        asio::bind_executor(_strand, [self = shared_from_this()](std::error_code error, std::size_t) {
            self->OnWrite(error);
        }));
}

void TcpStream::OnWrite(const std::error_code& error) {
    {
        std::lock_guard guard(_lock);
        for (const auto& bytes : _batch) _queued -= bytes.size();
        _batch.clear();
        if (error) CloseLocked(End{error, true, false}, false);
        if (!_closed && !_queue.empty()) {
            asio::post(_strand, [self = shared_from_this()] { self->WriteNext(); });
            return;
        }
        _writing = false;
    }
    if (error) CloseSocket();
}

void TcpStream::CloseLocked(const End& reason, bool quietly) {
    if (quietly) _quiet = true;
    if (_closed) return;
    _closed = true;
    _reason = reason;
}

void TcpStream::CloseSocket() {
    if (!_socket.is_open()) return;
    std::error_code ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void TcpStream::Close(bool quietly) {
    {
        std::lock_guard guard(_lock);
        CloseLocked(End{asio::error::operation_aborted, false, true}, quietly);
    }
    asio::dispatch(_strand, [self = shared_from_this()] { self->CloseSocket(); });
}

bool TcpStream::IsOpen() const {
    std::lock_guard guard(_lock);
    return !_closed;
}

std::size_t TcpStream::QueuedBytes() const {
    std::lock_guard guard(_lock);
    return _queued;
}

}  // namespace Zyvo::Util::Comm::detail
