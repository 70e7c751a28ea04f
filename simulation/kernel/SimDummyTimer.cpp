#include "simulation/kernel/SimDummyTimer.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

SimDummyTimer::SimDummyTimer(SimContext* context) : _ctxt(context) {}

SimDummyTimer::~SimDummyTimer() { Dispose(); }

void SimDummyTimer::Start() {
    double now = _ctxt != nullptr && _ctxt->Engine() ? _ctxt->Engine()->SimulatedTime() : 0.0;
    if (KernelLog::Debugging()) {
        KernelLog::DebugLog(
            "Start Elapse Timer " + _id + " elapsed at " + ToText(now) + " for " + ToText(_interval),
            Utils::QualifiedTypeName(*this));
    }
    double value = now + _interval;
    std::lock_guard guard(_threadLock);
    if (_disposed) return;
    // The new thread waits for the one before it, which is usually the thread calling Start from inside its
    // own notification; it keeps the clock alive while it runs.
    std::thread previous = std::move(_worker);
    _worker =
        std::thread([this, self = weak_from_this().lock(), value, previous = std::move(previous)]() mutable {
            if (previous.joinable()) previous.join();
            OnNewTime.Raise(*this, value);
            _lasttime = value;
        });
}

void SimDummyTimer::Dispose() {
    std::thread worker;
    {
        std::lock_guard guard(_threadLock);
        _disposed = true;
        worker = std::move(_worker);
    }
    if (!worker.joinable()) return;
    if (worker.get_id() == std::this_thread::get_id()) {
        worker.detach();
    } else {
        worker.join();
    }
}

}  // namespace Zyvo::Simulator::Engine
