#pragma once

#include "simulation/kernel/CombinedJobController.hpp"

namespace Zyvo::Simulator::Engine {

// Takes the queued job of highest priority next; the earliest of equal priorities, the head without any.
class CombinedPriorityJobController : public CombinedJobController {
public:
    CombinedPriorityJobController(SimContext* context, std::string name)
        : CombinedJobController(context, std::move(name)) {}

    std::shared_ptr<IJob> NextJob() override;
};

}  // namespace Zyvo::Simulator::Engine
