#pragma once

#include <functional>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/IReversibleJob.hpp"

namespace Zyvo::Simulator::Engine {

// An action job with an undo action.
class ReversibleActionJob : public ActionJob, public IReversibleJob {
public:
    ReversibleActionJob(SimContext* context, std::function<void()> action, std::function<void()> undoAction)
        : ActionJob(context, std::move(action)), _undoAction(std::move(undoAction)) {}

    const std::function<void()>& UndoAction() const { return _undoAction; }
    void Execute() override;
    // Runs the undo action through the engine (unless ignored), whether or not Execute ran.
    void Undo() override;
    std::string ToString() const override;

    Zyvo::LeanEvent<IJob&> JobUndo;

private:
    std::function<void()> _undoAction;
};

}  // namespace Zyvo::Simulator::Engine
