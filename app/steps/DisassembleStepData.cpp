/*
 * Builds the job sequence for taking one part off and putting it on a named zone, and can jump
 * straight to that end state. GetStepData must run first, as it fills the part, the texts and the
 * location. The location name has two uses in CreateJob: it finds the zone, and it is the value
 * the wait expects on the part. FinishStep places the part itself instead of waiting for the user.
 */
#include "app/steps/DisassembleStepData.hpp"

#include <exception>

#include "app/steps/JobHandler.hpp"
#include "app/steps/PartStepHelpers.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "simulation/kernel/InteractJob.hpp"

namespace Zyvo::Work {

void DisassembleStepData::GetStepData() {
    partIDs = PartsOrNone();
    instruction = GetHTMLInstructionProperty();
    try {
        location = GetStepProperty("Location");
    } catch (const std::exception&) {
        Engine::Console::Log("No location found. Using default: " + DefaultLocation);
        // The fallback means that location holds a value after this method, so the check in
        // CreateJob for a missing one matters only when the step data was not read.
        location = DefaultLocation;
    }
    movie = MovieOrNone();
}

std::shared_ptr<Simulator::Engine::IJob> DisassembleStepData::CreateJob(
    Simulator::Engine::SimContext* context) {
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) throw InvalidOperationException("No job handler builds the step.");
    if (!partIDs || partIDs->empty() || !location)
        return handler->GetStepLoadingFailedJob(instruction, movie);
    const PartStepProperty part = partIDs->front();
    const std::string id = part.partID;
    const std::string where = *location;
    auto job = handler->Group();
    job->AddJob(
        handler->Action([] { Engine::Console::Log("<color=yellow>disassemble job started.</color>"); }));
    job->AddJob(handler->CreateDisassembleToPartJob(id));
    job->AddJob(handler->Action([id] { PartSteps::BringPartIn(JobHandler::RequireFirst(id)); }));
    job->AddJob(handler->CreatARRenderStrategyJob(part, false));
    instruction.value += "\nPlace it on " + where + ".";
    handler->AddInstructionJob(job, instruction, NotifyLevel::info, false);
    handler->AddMovieJob(job, movie);
    job->AddJob(handler->Action([id, where] {
        // The zone is told which part to expect before the wait below is reached. A zone that
        // cannot be found is passed over here without an error.
        if (PlaceableZone* zone = PartSteps::LocationZone(where)) zone->SetTargetUID(id);
    }));
    auto wait = std::make_shared<Simulator::Engine::InteractJob>(context, "");
    // For a step without a Location, this waits for the part's value to become "Table 1".
    wait->AddTarget(id, where);
    job->AddJob(wait);
    job->AddJob(handler->Action(
        [id] { DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, JobHandler::DisableColliders); }));
    job->AddJob(handler->CreateRemoveARRenderStrategyJob(part));
    return job;
}

void DisassembleStepData::FinishStep() {
    if (!partIDs || partIDs->empty()) return;
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) return;
    const PartStepProperty& part = partIDs->front();
    PlaceableZone* zone = location ? PartSteps::LocationZone(*location) : nullptr;
    // Both the zone and the object must exist for the placement; if either is missing, the cleanup
    // below still runs.
    if (DocentraSDKObject* object = DocentraSDKObject::First(part.partID); zone && object)
        zone->PlaceInZone(*object);
    handler->RemoveARRenderStrategy(part);
    if (DocentraSDKObject::IsIDPresent(part.partID)) {
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(part.partID, JobHandler::DisableColliders);
    }
}

}  // namespace Zyvo::Work
