#pragma once

#include <asio.hpp>
#include <mutex>

namespace Zyvo::Util::Comm::detail {

// A bound UDP socket whose operations are made under its lock, so it may be closed from any thread.
class UdpSocket {
public:
    explicit UdpSocket(asio::io_context& io) : socket(io) {}
    std::mutex lock;
    asio::ip::udp::socket socket;
};

}  // namespace Zyvo::Util::Comm::detail
