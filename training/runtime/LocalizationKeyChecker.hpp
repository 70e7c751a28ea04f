#pragma once

#include <memory>
#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "simulation/kernel/InfoJob.hpp"

namespace Zyvo::Training {

// Keeps one information job per instruction key, so that the keys a training uses can be checked.
class LocalizationKeyChecker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LocalizationKeyChecker, Engine::SceneBehaviour)
public:
    inline static std::vector<std::shared_ptr<Simulator::Engine::InfoJob>> _infoJobs;

    // Appends the job unless a listed job has the same message.
    static void AddInfoJob(std::shared_ptr<Simulator::Engine::InfoJob> job);
};

}  // namespace Zyvo::Training
