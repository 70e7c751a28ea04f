#include "simulation/connectivity/comm/ServerCore.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm::detail {
using Zyvo::Simulator::KernelLog::ErrorLog;

void SendGuarded(const std::function<void()>& send, const std::function<void()>& reconnect) {
    try {
        send();
    } catch (const Zyvo::IOException& failure) {
        ErrorLog(std::string("basecomm server could no longer send data ") + failure.what());
        reconnect();
    } catch (const Zyvo::ObjectDisposedException& failure) {
        ErrorLog(std::string("basecomm server could no longer send data ") + failure.what());
        reconnect();
    } catch (const std::exception& failure) {
        ErrorLog(std::string("in basecomserver send") + failure.what());
    }
}

}  // namespace Zyvo::Util::Comm::detail
