#include "simulation/connectivity/states/BinaryState.hpp"

#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::States {

void BinaryState::Activate() {
    bool was = value;
    value = true;
    if (!was && notifier) notifier->OnActivate();
}

void BinaryState::DeActivate() {
    bool was = value;
    value = false;
    if (!notifier) return;
    if (!init) {
        init = true;
        notifier->OnDeActivate();
    } else if (was) {
        notifier->OnDeActivate();
    }
}

void LogBinaryStateNotifier::OnActivate() {
    Zyvo::Simulator::KernelLog::Log("Activated " + Name);
    _current = true;
}

void LogBinaryStateNotifier::OnDeActivate() {
    Zyvo::Simulator::KernelLog::Log("DeActivated " + Name);
    _current = false;
}

}  // namespace Zyvo::Util::States
