/*
 * Builds the job sequence for fitting one part into a placement zone at its assembled place, and
 * tidies the scene when the step is finished directly. GetStepData fills the fields that CreateJob
 * and FinishStep read, so it comes first. CreateJob only queues work: its lambdas run later, which
 * is why they capture copies and Engine::Ref handles instead of pointing into this step.
 * FinishStep goes straight to the handler and does not run the queued jobs.
 */
#include "app/steps/AssembleStepData.hpp"

#include <exception>

#include "app/steps/JobHandler.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "app/steps/PartStepHelpers.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "simulation/kernel/InteractJob.hpp"

namespace Zyvo::Work {

void AssembleStepData::GetStepData() {
    partIDs = PartsOrNone();
    instruction = GetHTMLInstructionProperty();
    // A step without a Location is still valid: the exception turns into an empty location, and
    // CreateJob then skips the move to a zone's anchor.
    try {
        location = GetStepProperty("Location");
    } catch (const std::exception&) {
        Engine::Console::Log("No location found. Using default model position.");
        location.reset();
    }
    movie = MovieOrNone();
}

std::shared_ptr<Simulator::Engine::IJob> AssembleStepData::CreateJob(Simulator::Engine::SimContext* context) {
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) throw InvalidOperationException("No job handler builds the step.");
    if (!partIDs || partIDs->empty()) return handler->GetStepLoadingFailedJob(instruction, movie);
    // Only the first entry counts; further parts in the list are ignored here and in FinishStep.
    const PartStepProperty part = partIDs->front();
    const std::string id = part.partID;
    std::optional<std::string> where = location;
    auto job = handler->Group();
    job->AddJob(handler->Action([] { Engine::Console::Log("<color=yellow>assemble job started.</color>"); }));
    job->AddJob(handler->CreateDisassembleToPartJob(id));
    Engine::Ref<JobHandler> owner(handler);
    job->AddJob(handler->Action([id, where, owner] {
        DocentraSDKObject& object = JobHandler::RequireFirst(id);
        PartSteps::BringPartIn(object);
        PlaceableZone* zone = where ? PartSteps::LocationZone(*where) : nullptr;
        INestedWorkPart* part = FindNestedPart(object.GetSceneObject());
        // If the zone, its anchor, the nested part or the handler is missing, the action ends
        // after BringPartIn without moving anything.
        if (!zone || !zone->PlaceObjectsAnchor() || !part || !owner) return;
        Engine::Ref<Engine::Transform> spawn(zone->PlaceObjectsAnchor());
        Engine::Ref<DocentraSDKObject> placed(&object);
        Engine::Ref<Engine::Object> partObject(dynamic_cast<Engine::Object*>(part));
        // The part is moved once the room has made this member its owner.
        const void* key = &object;
        // Subscribed before ownership is requested, so a change that arrives at once still finds
        // the handler. The object's address serves only as the key for Add and Remove.
        part->OnOwnerChanged().Add(key, "spawn", [spawn, placed, partObject, key] {
            // The handler unsubscribes itself first, so later owner changes do not pull the part
            // back to the anchor.
            if (auto* changed = dynamic_cast<INestedWorkPart*>(partObject.Get()))
                changed->OnOwnerChanged().Remove(key, "spawn");
            if (spawn && placed)
                placed->GetTransform().SetPositionAndRotation(spawn->Position(), spawn->Rotation());
        });
        part->RequestOwnership(owner->LocalActorNumber());
    }));
    job->AddJob(handler->CreatePlaceableZoneFromObjectJob(id));
    job->AddJob(handler->CreatARRenderStrategyJob(part, true));
    handler->AddInstructionJob(job, instruction, NotifyLevel::info, false);
    handler->AddMovieJob(job, movie);
    auto wait = std::make_shared<Simulator::Engine::InteractJob>(context, "");
    wait->AddTarget(id, JobHandler::Verbs::ASSEMBLED);
    job->AddJob(wait);
    job->AddJob(handler->Action([id] { JobHandler::DisableColliders(JobHandler::RequireFirst(id)); }));
    job->AddJob(handler->CreateRemoveARRenderStrategyJob(part));
    job->AddJob(handler->CreateDestroyPlaceableZoneJob(id));
    return job;
}

void AssembleStepData::FinishStep() {
    // With no parts CreateJob built only the loading-failed job, so there is no zone or render
    // strategy to take down.
    if (!partIDs || partIDs->empty()) return;
    JobHandler* handler = JobHandler::INSTANCE();
    if (!handler) return;
    const PartStepProperty& part = partIDs->front();
    handler->DestroyPlaceableZone(part.partID);
    handler->RemoveARRenderStrategy(part);
    if (DocentraSDKObject* object = DocentraSDKObject::First(part.partID)) PartSteps::SetPartVisible(*object);
}

}  // namespace Zyvo::Work
