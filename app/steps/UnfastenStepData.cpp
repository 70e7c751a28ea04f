/*
 * Builds the job tree of a step in which parts are taken off by hand. GetStepData must run first,
 * since CreateJob works from the fields it fills. The tree logs the start, shows the instruction
 * without asking for a confirmation, and then runs one group of jobs per part side by side.
 */
#include "app/steps/UnfastenStepData.hpp"

#include <exception>

#include "app/steps/JobHandler.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"

namespace Zyvo::Work {

void UnfastenStepData::GetStepData() {
    partIDs = PartsOrNone();
    instruction = GetHTMLInstructionProperty();
    movie = GetARStepProperty("movie");
}

std::shared_ptr<Simulator::Engine::IJob> UnfastenStepData::CreateJob(Simulator::Engine::SimContext* context) {
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) throw InvalidOperationException("No job handler builds the step.");
    // Parts that could not be read and an empty list end the same way: the step becomes the
    // loading-failed job, which still gets the instruction and the movie.
    if (!partIDs || partIDs->empty()) return handler->GetStepLoadingFailedJob(instruction, movie);
    auto job = handler->Group();
    job->AddJob(handler->Action([] { Engine::Console::Log("<color=yellow>unfasten job started.</color>"); }));
    handler->AddInstructionJob(job, instruction, NotifyLevel::info, false);
    auto parts = std::make_shared<Simulator::Engine::ParallelCombinedJobController>(context);
    for (const PartStepProperty& part : *partIDs) {
        // The actions run after this loop has ended, and the next step overwrites partIDs, so each
        // lambda holds its own copy of the identifier.
        const std::string id = part.partID;
        auto each = handler->Group();
        each->AddJob(handler->CreateDisassembleToPartJob(id));
        each->AddJob(handler->Action([id] {
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, JobHandler::ActivateObject);
        }));
        each->AddJob(handler->Action([id] {
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, JobHandler::StartHighlightAction);
        }));
        // The wait splits the group: the highlight starts before it and stops after it, and the
        // part is disabled last, once it has been grabbed.
        auto wait = std::make_shared<Simulator::Engine::InteractJob>(context, "");
        wait->AddTarget(id, JobHandler::Verbs::GRABBED);
        each->AddJob(wait);
        each->AddJob(handler->Action([id] {
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, JobHandler::StopHighlightAction);
        }));
        each->AddJob(handler->Action(
            [id] { DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, JobHandler::DisableObject); }));
        parts->AddJob(each);
    }
    job->AddJob(parts);
    return job;
}

}  // namespace Zyvo::Work
