#pragma once

#include <asio.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Zyvo::Util::Comm::detail {

// The io_context of one endpoint and the threads that run its handlers. The threads start with the first
// Start and run until Stop or destruction, which joins them. A handler that throws is caught here, so
// that one failing handler never ends a thread; the endpoints catch what their subscribers throw before.
//
// Stop must not be called from one of the threads (an endpoint is not destroyed from its own handlers).
class IoThreads {
public:
    explicit IoThreads(int count) : _count(count) {}
    ~IoThreads() { Stop(); }
    IoThreads(const IoThreads&) = delete;
    IoThreads& operator=(const IoThreads&) = delete;

    asio::io_context& Context() { return _io; }
    void Start();
    void Stop();

private:
    asio::io_context _io;
    int _count;
    std::mutex _lock;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> _work;
    std::vector<std::thread> _threads;
};

}  // namespace Zyvo::Util::Comm::detail
