#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "training/runtime/DocentraGameplayFlowController.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Training {

// A training run as a job tree on the simulation kernel. A concrete training names itself and adds its
// jobs; the base builds the main job around them (opening and closing instructions, the start, complete and
// finish events, the completion statement), feeds the kernel's clock on every fixed step, and turns the
// model's job events into instructions and the activation of the registry objects the steps wait for.
// A throwing action or job-event handler is logged with its step and the run goes on. Finished jobs are
// released by their groups; the run holds only its main job.
class JobHandlerBase : public DocentraGameplayFlowController {
    ZYVO_COMPONENT(JobHandlerBase, DocentraGameplayFlowController)
public:
    using ICombinedJobController = Simulator::Engine::ICombinedJobController;
    using JobGroup = std::shared_ptr<ICombinedJobController>;

    ~JobHandlerBase() override;

    // The prefix of the log and trace base names.
    std::string SimLogDirectory = "SimLog/";

    virtual std::string TrainingName() const = 0;
    virtual void AddTrainingJobs() = 0;
    virtual void AddPostTrainingJobs() {}

    void StartGameplayFlow() override;
    void StopGameplayFlow() override;
    void AddJobsToModel();
    void FixedUpdate() override;
    void OnDestroy() override;

    Simulator::Engine::SimContext* Context() const { return _context.get(); }
    Simulator::Model::SimModel* Model() const { return _theModel.get(); }
    const std::shared_ptr<Simulator::Engine::CombinedJobController>& MainJob() const { return _mainJob; }
    float TotalNumberOfInstructionJobs() const { return _totalNumberOfInstructionJobs; }

    // Job-building operations for trainings: each appends to the group, in the order given. Actions by ID
    // reach the objects registered when the action runs.
    void AddActivateObjectJob(const JobGroup& group, const std::string& id);
    void AddDeactivateObjectJob(const JobGroup& group, const std::string& id);
    void AddStartHighlightJob(const JobGroup& group, const std::string& id);
    void AddStopHighlightJob(const JobGroup& group, const std::string& id);
    void AddEnableObjectJob(const JobGroup& group, const std::string& id);
    void AddDisableObjectJob(const JobGroup& group, const std::string& id);
    void AddEnableGrabbingJob(const JobGroup& group, const std::string& id);
    void AddDisableGrabbingJob(const JobGroup& group, const std::string& id);
    void AddEnableCollidersJob(const JobGroup& group, const std::string& id);
    void AddDisableCollidersJob(const JobGroup& group, const std::string& id);
    // An optional reset of the first object's value to "", then an interact job for (ID, value).
    void AddInteractJob(const JobGroup& group, const std::string& id, const std::string& value,
                        bool resetValue);
    void AddLookatJob(const JobGroup& group, const std::string& id, const std::string& highlightID);
    void AddGrabJob(const JobGroup& group, const std::string& id, const std::string& highlightID);
    void AddDelayJob(const JobGroup& group, float seconds);
    void AddCountDownJob(const JobGroup& group, float simTime, float realTime);
    void AddInstructionJob(const std::string& key, const JobGroup& parent);

    std::shared_ptr<Simulator::Engine::IJob> RumbleControllersJob();
    std::shared_ptr<Simulator::Engine::IJob> PlayConfirmationSoundJob();

    // The per-object actions of the job-building operations.
    static void ActivateObject(DocentraSDKObject* object);
    static void DeactivateObject(DocentraSDKObject* object);
    static void StartHighlightAction(DocentraSDKObject* object);
    static void StopHighlightAction(DocentraSDKObject* object);
    static void EnableObject(DocentraSDKObject* object);
    static void DisableObject(DocentraSDKObject* object);
    static void EnableGrabbing(DocentraSDKObject* object);
    static void DisableGrabbing(DocentraSDKObject* object);
    void EnableColliders(DocentraSDKObject* object);
    void DisableColliders(DocentraSDKObject* object);

protected:
    JobHandlerBase() = default;
    JobHandlerBase(const JobHandlerBase&) = default;

    // An action job named after its step; a throw inside it is logged with the step and the job finishes.
    std::shared_ptr<Simulator::Engine::ActionJob> Action(std::function<void()> action, std::string step);
    std::shared_ptr<Simulator::Engine::CombinedJobController> Group();

private:
    // Runs the work; a throw is logged as "<what failed> '<step>' failed: <reason>".
    static void Guarded(const std::string& what, const std::string& step, const std::function<void()>& work);
    void StartRun();
    // Drops the current run, the model before the context it reads.
    void TearDown();
    void AddForEach(const JobGroup& group, const std::string& id, const std::string& what,
                    std::function<void(DocentraSDKObject*)> action);
    void SetColliders(DocentraSDKObject* object, bool enabled);
    void InstructionStep(const std::string& key);
    void SetPlayerHeadLooking(bool looking);
    void OnJobStarted(const std::shared_ptr<Simulator::Engine::IJob>& job);
    void OnJobFinished(const std::shared_ptr<Simulator::Engine::IJob>& job);
    void JobStarted(const std::shared_ptr<Simulator::Engine::IJob>& job);
    void JobFinished(const std::shared_ptr<Simulator::Engine::IJob>& job);
    void Engine_OnRunFinished();
    void Unsubscribe();

    // The current run; a copy has none.
    NotCopied<std::unique_ptr<Simulator::Engine::SimContext>> _context;
    NotCopied<std::shared_ptr<Simulator::Engine::ISimEngine>> _engine;
    NotCopied<std::unique_ptr<Simulator::Model::SimModel>> _theModel;
    NotCopied<std::shared_ptr<Simulator::Engine::CombinedJobController>> _mainJob;
    // Inside the context's clock step: a restart then waits until the step has returned.
    NotCopied<bool> _stepping;
    NotCopied<bool> _restartPending;
    NotCopied<float> _totalNumberOfInstructionJobs;
    NotCopied<std::vector<Engine::Collider*>> _colliderBuffer;
};

}  // namespace Zyvo::Training
