#include "simulation/connectivity/comm/detail/IoThreads.hpp"

#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm::detail {

void IoThreads::Start() {
    std::lock_guard guard(_lock);
    if (!_threads.empty()) return;
    if (_io.stopped()) _io.restart();
    _work.emplace(asio::make_work_guard(_io));
    for (int i = 0; i < _count; ++i) {
        _threads.emplace_back([this] {
            for (;;) {
                try {
                    _io.run();
                    return;
                } catch (const std::exception& failure) {
                    Zyvo::Simulator::KernelLog::ErrorLog(std::string("comm handler failed ") +
                                                         failure.what());
                } catch (...) {
                    Zyvo::Simulator::KernelLog::ErrorLog("comm handler failed");
                }
            }
        });
    }
}

void IoThreads::Stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(_lock);
        _work.reset();
        threads = std::move(_threads);
    }
    _io.stop();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace Zyvo::Util::Comm::detail
