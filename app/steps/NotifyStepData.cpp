/*
 * Reads a notify step's instruction, confirmation flag and level, then turns them into a job
 * group. `GetStepData` has to run before `CreateJob`, which uses the fields it filled; the
 * confirmation stays plain text until the job is built.
 */
#include "app/steps/NotifyStepData.hpp"

#include "app/steps/JobHandler.hpp"
#include "app/steps/StepEnums.hpp"
#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Work {

void NotifyStepData::GetStepData() {
    instruction = GetHTMLInstructionProperty();
    requiresConfirmation = GetStepProperty("RequiresConfirmation");
    std::string text = GetStepProperty("Level");
    if (auto parsed = ParseStepEnum<NotifyLevel>(text)) {
        level = *parsed;
    } else {
        Engine::Console::Log("Notify level " + text + " from backend does not exist in NotifyLevel enum");
    }
}

std::shared_ptr<Simulator::Engine::IJob> NotifyStepData::CreateJob(Simulator::Engine::SimContext*) {
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) throw InvalidOperationException("No job handler builds the step.");
    std::string_view confirmation = Trim(requiresConfirmation);
    // Only these two words pass, in upper or lower case: "True" asks for a confirmation, while
    // "yes" or "1" throws before a job group is made.
    if (!EqualsIgnoreCase(confirmation, "true") && !EqualsIgnoreCase(confirmation, "false")) {
        throw FormatException("String '" + requiresConfirmation + "' was not recognized as a valid Boolean.");
    }
    auto job = handler->Group();
    handler->AddInstructionJob(job, instruction, level, EqualsIgnoreCase(confirmation, "true"));
    job->AddJob(handler->Action([] { Engine::Console::Log("<color=yellow>notify job started.</color>"); }));
    return job;
}

}  // namespace Zyvo::Work
