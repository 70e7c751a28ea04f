/*
 * Builds the jobs that show step texts and movies, and runs the complete-step button. A received
 * step shows the button; a click ends the running job through a hook, sends the completion call
 * and hides the button again. The jobs hold references that are checked when they run, because the
 * boards or this manager may be gone by then. Awake also publishes the static board's text setter
 * as a global hook, which OnDestroy withdraws.
 */
#include "app/steps/InstructionManager.hpp"

#include "app/work/StepExecutorHooks.hpp"
#include "engine/SceneObject.hpp"
#include "simulation/kernel/ActionJob.hpp"

namespace Zyvo::Work {

using Simulator::Engine::ActionJob;
using Simulator::Engine::CombinedJobController;

void InstructionManager::Awake() {
    _instance.Set(this);
    if (DocentraSDKObject* marker = _fakeMarker.Get()) marker->Initialize(FakeMarkerID);
    // The hook is global and may be called after this manager has gone, so it goes through a
    // checked reference and then does nothing.
    StepExecutorHooks::SetInstructionOnBoard = [self = Engine::Ref<InstructionManager>(this)](
                                                   const std::string& text, NotifyLevel level) {
        if (InstructionManager* manager = self.Get()) manager->SetInstructionOnBoard(text, level);
    };
}

void InstructionManager::Start() {
    SubscribeToSteps();
    if (Engine::Button* button = _completeStepButton.Get()) {
        button->onClick.Add(this, "complete", [this] { CompleteStep(); });
    }
}

void InstructionManager::Update() {
    // The job conversation may come later, with the job-system object of the session.
    if (!_jobs) SubscribeToSteps();
}

// Called from Start and again from Update for as long as no job conversation is held. The
// comparison with the held one keeps a repeated call from subscribing twice.
void InstructionManager::SubscribeToSteps() {
    JobRequestManager* jobs = JobRequestManager::INSTANCE();
    if (!jobs || _jobs.Get() == jobs) return;
    _jobs = jobs;
    jobs->OnStepRecieved.Add(this, "board", [this](const JobRequestManager::WorkDirectiveType& step) {
        EnableCompleteStepButton(step);
    });
}

void InstructionManager::OnDestroy() {
    if (Engine::Button* button = _completeStepButton.Get()) button->onClick.RemoveAll(this);
    if (JobRequestManager* jobs = _jobs.Get()) jobs->OnStepRecieved.RemoveAll(this);
    // When a newer manager has taken over the instance, the hook is already the newer one's and
    // must stay.
    if (_instance.Get() == this || !_instance.Get()) StepExecutorHooks::SetInstructionOnBoard = nullptr;
    _instance.ClearIf(this);
}

std::shared_ptr<CombinedJobController> InstructionManager::GetInstructionJob(
    Simulator::Engine::SimContext* context, const ARStepProperty& property, NotifyLevel level,
    bool confirmation) {
    auto job = std::make_shared<CombinedJobController>(context, true);
    BaseInstructionBoard* chosen = nullptr;
    StaticInstructionBoard* fixed = _staticInstructionBoard.Get();
    DynamicInstructionBoard* floating = _dynamicInstructionBoard.Get();
    // Text, target and offset are copied out of the property, which is only borrowed for this
    // call, while the actions run later.
    std::string text = property.value;
    switch (property.arStrategy) {
        case AR_Strategy::StaticAnchoring: {
            if (floating) floating->ToggleInstruction(false);
            if (fixed) fixed->ToggleInstruction(true);
            chosen = fixed;
            Engine::Ref<StaticInstructionBoard> board(fixed);
            // Only the text waits for the job to run; the switch between the boards above has
            // already happened.
            job->AddJob(std::make_shared<ActionJob>(context, [board, text, level] {
                if (StaticInstructionBoard* shown = board.Get()) shown->SetInstruction(text, level);
            }));
            break;
        }
        case AR_Strategy::MarkerAnchoring:
        case AR_Strategy::ObjectAnchoring: {
            if (fixed) fixed->ToggleInstruction(false);
            if (floating) floating->ToggleInstruction(true);
            chosen = floating;
            Engine::Ref<DynamicInstructionBoard> board(floating);
            Engine::Ref<Engine::Transform> target = property.target;
            Engine::Vector3 offset = property.location;
            job->AddJob(std::make_shared<ActionJob>(context, [board, text, level, target, offset] {
                if (DynamicInstructionBoard* shown = board.Get()) {
                    shown->SetInstruction(text, level);
                    // If the target has gone by now, the text still changes, but the board stays
                    // where it is and follows nothing.
                    shown->SetPositionInObject(target.Get(), offset);
                }
            }));
            break;
        }
        // Returns before the confirmation step, so an unhandled strategy gets no confirmation even
        // when one is asked for.
        default:
            return job;
    }
    // Runs after the text action has been added to the job. If the chosen board is not set in the
    // scene, the job goes out without a confirmation and its action does nothing.
    if (confirmation && chosen) chosen->CreateConfirmationJob(context, job);
    return job;
}

std::shared_ptr<CombinedJobController> InstructionManager::GetMovieJob(Simulator::Engine::SimContext* context,
                                                                       const ARStepProperty& property) {
    auto job = std::make_shared<CombinedJobController>(context, true);
    Engine::Ref<InstructionManager> self(this);
    std::string address = property.value;
    // The address is captured by value for the same reason as the instruction texts: the property
    // need not live until the job runs.
    job->AddJob(std::make_shared<ActionJob>(context, [self, address] {
        if (InstructionManager* manager = self.Get()) manager->PlayMovie(address);
    }));
    return job;
}

void InstructionManager::PlayMovie(const std::string& address) {
    if (Engine::VideoPlayer* player = _videoPlayer.Get()) {
        player->SetUrl(address);
        player->Play();
    }
}

void InstructionManager::SetInstructionOnBoard(const std::string& text, NotifyLevel level) {
    if (StaticInstructionBoard* board = _staticInstructionBoard.Get()) board->SetInstruction(text, level);
}

void InstructionManager::ToggleInstructionBoard(bool show) {
    if (StaticInstructionBoard* board = _staticInstructionBoard.Get()) board->Toggle(show);
}

// The step's content is not looked at: each received step shows the button, whatever it holds.
void InstructionManager::EnableCompleteStepButton(const JobRequestManager::WorkDirectiveType&) {
    ShowCompleteStepButton(true);
}

void InstructionManager::CompleteStep() {
    // The running job is finished before the completion is reported. With no hook set, the report
    // and the hiding of the button still take place.
    if (StepExecutorHooks::FinishJob) StepExecutorHooks::FinishJob();
    if (JobRequestManager* jobs = JobRequestManager::INSTANCE()) jobs->SendStepCompleteRESTCall();
    ShowCompleteStepButton(false);
}

void InstructionManager::ShowCompleteStepButton(bool show) {
    if (Engine::Button* button = _completeStepButton.Get()) button->GetSceneObject().SetActive(show);
}

// False also when no button is set.
bool InstructionManager::CompleteStepButtonShown() const {
    Engine::Button* button = _completeStepButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

}  // namespace Zyvo::Work
