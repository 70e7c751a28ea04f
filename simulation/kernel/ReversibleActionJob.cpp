/*
 * Runs forward through ActionJob and backward by handing the undo action to the engine; an ignored
 * job neither undoes nor raises JobUndo.
 */
#include "simulation/kernel/ReversibleActionJob.hpp"

namespace Zyvo::Simulator::Engine {

void ReversibleActionJob::Execute() { ActionJob::Execute(); }

void ReversibleActionJob::Undo() {
    if (Ignore()) return;
    PassToEngine(_undoAction);
    JobUndo.Raise(*this);
}

std::string ReversibleActionJob::ToString() const {
    if (!Name().empty()) return Name();
    return "ReversibleActionJob  " + ActionText(Action());
}

}  // namespace Zyvo::Simulator::Engine
