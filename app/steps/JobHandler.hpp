#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/StepData.hpp"
#include "app/steps/StepProperties.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/NotifyLevel.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/StaticInstance.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModel.hpp"

namespace Zyvo::Platform::Room {
class RoomClient;
}

namespace Zyvo::Work {

// The flow owner of a work-instruction session: runs a discrete-event simulation fed by the fixed step, turns
// every received step into its template's job tree, keeps the room's other members on the same step and ends
// the current step when told to. It lives on the job-system object whose view has the fixed id 10 on every
// client, so its room call reaches the same component everywhere.
class JobHandler : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(JobHandler, Platform::Room::NetworkBehaviour)
public:
    using WorkDirectiveType = JobRequestManager::WorkDirectiveType;
    using IJob = Simulator::Engine::IJob;
    using CombinedJob = std::shared_ptr<Simulator::Engine::CombinedJobController>;

    static inline const std::string HOLOGRAM_KEYWORD = "HOLOGRAM";
    static inline const std::string PLACEABLE_ZONE_KEYWORD = "PLACEABLE_ZONE";
    static inline const std::string FinishJobAndRequestNextStepCall = "FinishJobAndRequestNextStepRPC";

    // The interaction values the registry, the step trees, the boards and the zones exchange.
    struct Verbs {
        static inline const std::string CONFIRMED = "CONFIRMED";
        static inline const std::string GRABBED = "GRABBED";
        static inline const std::string UNGRABBED = "UNGRABBED";
        static inline const std::string ASSEMBLED = "ASSEMBLED";
    };

    JobHandler() = default;
    ~JobHandler() override;

    // The last one created.
    static JobHandler* INSTANCE() { return _instance.Get(); }

    // The period of the hologram animation in seconds.
    float _hologramAnimationMovementSpeed = 0.1f;

    void initSim();
    // Adopts a context that outlives this handler.
    void initSim(Simulator::Engine::SimContext* context);

    void OnStepRecieved(const WorkDirectiveType& directive);
    Engine::Coroutine SceduleJob(StepData& step);
    void FinishJobAndRequestNextStepRPC();
    void FinishJob();
    void OnAllJobsFinished();

    // Step actions.
    std::shared_ptr<IJob> CreateDisassembleToPartJob(const std::string& id);
    std::shared_ptr<IJob> CreatePlaceableZoneFromObjectJob(const std::string& id);
    std::shared_ptr<IJob> CreateDestroyPlaceableZoneJob(const std::string& id);
    void DestroyPlaceableZone(const std::string& id);
    std::shared_ptr<IJob> CreatARRenderStrategyJob(const PartStepProperty& part, bool assemble);
    std::shared_ptr<IJob> CreateRemoveARRenderStrategyJob(const PartStepProperty& part);
    void RemoveARRenderStrategy(const PartStepProperty& part);
    Engine::Coroutine PlayHologramAnimation(PartStepProperty part, Engine::Ref<Engine::Transform> hologram,
                                            bool assemble);
    std::shared_ptr<IJob> GetStepLoadingFailedJob(const ARStepProperty& instruction,
                                                  const ARStepProperty& movie);
    void DestroyDocentraObject(const std::string& id);
    // Rumbles the right controller, then the left one.
    std::shared_ptr<IJob> RumbleControllersJob();
    void AddInstructionJob(const CombinedJob& job, const ARStepProperty& property, NotifyLevel level,
                           bool confirmation);
    void AddMovieJob(const CombinedJob& job, const ARStepProperty& property);

    // Job builders on the handler's context.
    std::shared_ptr<Simulator::Engine::ActionJob> Action(std::function<void()> action);
    // A combined job that finishes after its last sub-job.
    CombinedJob Group();

    // Per-object actions.
    static void StartHighlightAction(DocentraSDKObject& object);
    static void StopHighlightAction(DocentraSDKObject& object);
    static void EnableObject(DocentraSDKObject& object);
    static void DisableObject(DocentraSDKObject& object);
    static void ActivateObject(DocentraSDKObject& object);
    static void DestroyObject(DocentraSDKObject& object);
    static void ShowObject(DocentraSDKObject& object);
    static void HideObject(DocentraSDKObject& object);
    static void EnableColliders(DocentraSDKObject& object);
    static void DisableColliders(DocentraSDKObject& object);
    // The first registry object of the ID; the registry's error when there is none.
    static DocentraSDKObject& RequireFirst(const std::string& id);

    Simulator::Engine::SimContext* Context() const { return _context; }
    StepData* CurrentStepData() const { return _currentStepData; }
    const CombinedJob& CurrentJob() const { return _currentJob; }
    // The actor number of this client in its room; -1 outside one.
    int LocalActorNumber() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Platform::Room::RoomClient& Client() const;
    void SendFinishJobAndRequestNextStep();
    void OnJobStarted(const std::shared_ptr<IJob>& job);
    void OnJobFinished(const std::shared_ptr<IJob>& job);
    // Unbinds and deactivates the objects of interact jobs that were ended without finishing.
    void ReleaseOpenInteractJobs();
    void Unsubscribe();

    // The simulation and the step under way; a copy starts without a run.
    NotCopied<std::unique_ptr<Simulator::Engine::SimContext>> _ownedContext;
    NotCopied<Simulator::Engine::SimContext*> _context;
    NotCopied<std::shared_ptr<Simulator::Engine::ISimEngine>> _engine;
    NotCopied<std::unique_ptr<Simulator::Model::SimModel>> _ownedModel;
    NotCopied<Simulator::Model::ISimModel*> _theModel;
    NotCopied<StepData*> _currentStepData;
    NotCopied<CombinedJob> _currentJob;
    // Top jobs of earlier steps: a tree's jobs may still be on the call stack when the next step replaces it.
    NotCopied<std::vector<std::weak_ptr<Simulator::Engine::InteractJob>>> _openInteractJobs;
    NotCopied<Engine::CoroutineHandle> _scheduling;
    // The id of the last step received and whether it could not be turned into a template.
    NotCopied<std::optional<std::string>> _lastStepId;
    NotCopied<bool> _lastStepFailed;
    // A room call asked for the current step; the running step ends when another step or the flow's end
    // comes.
    NotCopied<bool> _finishOnNextStep;
    NotCopied<bool> _flowEndSent;
    NotCopied<Engine::Ref<JobRequestManager>> _jobs;
    inline static Engine::StaticInstance<JobHandler> _instance;
};

}  // namespace Zyvo::Work
