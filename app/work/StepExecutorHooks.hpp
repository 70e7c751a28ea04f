#pragma once

#include <functional>
#include <string>

#include "app/work/NotifyLevel.hpp"

namespace Zyvo::Work {

// What the job conversation asks of the step executor's job handler and of the instruction boards, which are
// built on top of it. They fill these slots when they are created and empty them when they go; an empty slot
// does nothing.
struct StepExecutorHooks {
    // The job handler's FinishJob: ends the running step's job tree.
    static inline std::function<void()> FinishJob;
    // The instruction manager's SetInstructionOnBoard.
    static inline std::function<void(const std::string& message, NotifyLevel level)> SetInstructionOnBoard;
};

}  // namespace Zyvo::Work
