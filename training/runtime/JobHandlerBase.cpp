/*
 * Builds, runs and tears down one training as a tree of simulation jobs. StartRun creates the
 * context, engine and model, hooks the job events, lets AddJobsToModel fill the main job and then
 * runs the model. FixedUpdate moves the clock, while JobStarted and JobFinished turn job events
 * into viewer text and active or inactive objects. Two flags guard the run's lifetime: _stepping
 * marks a clock step still on the call stack, and _restartPending carries a restart requested
 * during it. The event handlers capture a raw this, so Unsubscribe has to run before this object
 * goes away.
 */
#include "training/runtime/JobHandlerBase.hpp"

#include <exception>

#include "core/TextForm.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "portal/SessionManager.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/CountDownPanel.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKActionLibrary.hpp"
#include "training/runtime/IZyvoInteractions.hpp"
#include "training/runtime/InstructionJSON.hpp"
#include "training/runtime/InstructionViewer.hpp"
#include "training/runtime/LocalizationKeyChecker.hpp"
#include "training/runtime/StageSimLogEnvironment.hpp"

namespace Zyvo::Training {

using Simulator::Engine::ActionJob;
using Simulator::Engine::CombinedJobController;
using Simulator::Engine::DelayJob;
using Simulator::Engine::IJob;
using Simulator::Engine::InfoJob;
using Simulator::Engine::InteractJob;
using Simulator::Engine::SimContext;

namespace {

// Finds the text of an instruction in the current language. A missing table, an unknown key and an
// entry without data all leave entry null, so they give the same "does not exist" text instead of
// a throw.
std::string LanguageTextOf(const std::string& key) {
    const std::shared_ptr<InstructionJSON>& table = DocentraConfiguration::_InstructionJSON;
    const InstructionData* entry = nullptr;
    if (table) {
        if (auto found = table->_InstructionDictionary.find(key);
            found != table->_InstructionDictionary.end()) {
            entry = found->second.get();
        }
    }
    if (!entry) return "Error: Instruction with key: " + key + " does not exist";
    const std::shared_ptr<LanguageInfo>& language = DocentraConfiguration::_Language;
    if (language) {
        if (auto text = entry->_TranslationsDic.find(language->_Name);
            text != entry->_TranslationsDic.end()) {
            return text->second;
        }
    }
    // Reached when no language is set or the entry has no text for it. A default text of "Open the
    // lid" comes back as "Error reading instruction, showing default:Open the lid".
    return "Error reading instruction, showing default:" + entry->_DefaultText;
}

}  // namespace

// When OnDestroy skipped the teardown because of a running step, the handlers are still attached
// and are removed here. The members then go in reverse order of declaration, so the main job,
// model and engine pointers are released before the context.
JobHandlerBase::~JobHandlerBase() { Unsubscribe(); }

// Static, so job lambdas can call it without capturing this.
void JobHandlerBase::Guarded(const std::string& what, const std::string& step,
                             const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // For the step "TrainingStart" this logs "The training step 'TrainingStart' failed: " and
        // the exception's text.
        Engine::Console::LogError(what + " '" + step + "' failed: " + error.what());
    } catch (...) {
        // Takes throws that are not a std::exception and so have no reason to print. Without this
        // handler they would travel on into the kernel's clock step.
        Engine::Console::LogError(what + " '" + step + "' failed.");
    }
}

std::shared_ptr<ActionJob> JobHandlerBase::Action(std::function<void()> action, std::string step) {
    // The lambda copies step before SetName takes the string by move. In the opposite order the
    // log lines could lose the step's name.
    auto job = std::make_shared<ActionJob>(
        _context.get(), [action = std::move(action), step] { Guarded("The training step", step, action); });
    job->SetName(std::move(step));
    return job;
}

std::shared_ptr<CombinedJobController> JobHandlerBase::Group() {
    return std::make_shared<CombinedJobController>(_context.get(), true);
}

// May be called from inside a job. During a clock step it only sets a flag, so several calls in
// one step lead to a single restart, which FixedUpdate carries out. Outside a step the new run is
// built before this returns.
void JobHandlerBase::StartGameplayFlow() {
    if (_stepping) {
        // The running step still reads the context; the new run starts once it has returned.
        _restartPending = true;
        return;
    }
    StartRun();
}

// Unsubscribes first, so that the Finish below does not reach Engine_OnRunFinished, and because
// Unsubscribe still compares against the live context. The jobs and the model were given a raw
// context pointer, so the context is released last. With no run present each step does nothing.
void JobHandlerBase::TearDown() {
    Unsubscribe();
    if (_engine) _engine->Finish();
    _mainJob.reset();
    _theModel.reset();
    _engine.reset();
    _context.reset();
}

// Replaces any earlier run, so it must not be called while that run's clock step is still on the
// stack. StartGameplayFlow and FixedUpdate see to that through _stepping.
void JobHandlerBase::StartRun() {
    TearDown();
    Engine::Application::SetRunInBackground(true);
    _context = std::make_unique<SimContext>(SimContext::SimTimeMaster::STAGE3D);
    Simulator::Stage::StageEnvironmentFactory factory(_context.get(), SimLogDirectory + "testsimul",
                                                      SimLogDirectory + "testttrace");
    Simulator::Stage::StageSimLogEnvironment::CreateEnvironment(factory);
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment()) {
        environment->SetDebug(false);
        environment->SetLogTime(false);
    }
    _engine = _context->Engine();
    // Has to come before the engine's SetTimeScale below, which takes its value from Engine::Time.
    // A scale left over from an earlier scene would otherwise carry into the run.
    Engine::Time::SetTimeScale(1);
    _theModel = std::make_unique<Simulator::Model::SimModel>(_context.get());
    _engine->SetTimeScale(Engine::Time::timeScale());
    _engine->SetIncludeRenderUpdates(true);
    _engine->SetDeltaRenderTime(Engine::Time::fixedDeltaTime());
    _engine->SetMaxRunTime(86400);
    _theModel->Init();
    // The handlers are attached before jobs are added and the model runs, so the opening
    // instruction's start event is not missed. The this passed as owner is what Unsubscribe later
    // removes them by.
    _engine->OnRunFinished.Add(this, "flow", [this] { Engine_OnRunFinished(); });
    _theModel->OnJobStarted.Add(this, "flow",
                                [this](auto&, const std::shared_ptr<IJob>& job) { OnJobStarted(job); });
    _theModel->OnJobFinished.Add(this, "flow",
                                 [this](auto&, const std::shared_ptr<IJob>& job) { OnJobFinished(job); });
    AddJobsToModel();
    _theModel->Run();
}

// Fills the main job in playing order. It needs the context and engine that StartRun has just
// made, and StartRun calls Run only after it returns, so the counts and scores below are settled
// before the first step plays.
void JobHandlerBase::AddJobsToModel() {
    _mainJob = std::make_shared<CombinedJobController>(_context.get(), TrainingName(), true);
    _engine->ScheduleJobAfter(_mainJob, 1.0);
    _totalNumberOfInstructionJobs = 0;
    if (InstructionViewer* viewer = InstructionViewer::INSTANCE()) {
        const std::shared_ptr<InstructionJSON>& table = DocentraConfiguration::_InstructionJSON;
        // Without an instruction table the untranslated training name serves as the title.
        viewer->SetTitle(table ? table->GetTranslatedValue(TrainingName()) : TrainingName());
    }
    AddInstructionJob("We have started the training!", _mainJob);
    _mainJob->AddJob(Action([this] { CallTrainingStartEvent(); }, "TrainingStart"));
    AddTrainingJobs();
    AddInstructionJob("Finished the training!", _mainJob);
    _mainJob->AddJob(
        Action([] { Portal::SessionManager::SendSessionCompletedStatement(); }, "Session completed"));
    _mainJob->AddJob(Action([this] { CallTrainingCompleteEvent(); }, "TrainingComplete"));
    // Each instruction is worth one point, so the maximum can be set only after the training's
    // jobs and the closing instruction are in. A training that adds 3 instructions itself gets 3 +
    // 2 = 5, the other two being the opening and closing ones.
    SetMaxScore(_totalNumberOfInstructionJobs);
    SetMinScore(0);
    SetRawScore(0);
    // A certification run goes straight from the completion event to the final delay.
    if (DocentraConfiguration::_DocentraLaunchMode != DocentraLaunchMode::Certify) AddPostTrainingJobs();
    // Holds the finish event back by 8.0 on the simulation clock, counted from the end of the last
    // job before it, post-training jobs included.
    _mainJob->AddJob(std::make_shared<DelayJob>(_context.get(), 8.0));
    _mainJob->AddJob(Action([this] { CallTrainingFinishEvent(); }, "TrainingFinish"));
}

// Packs one instruction into its own group and appends that group to the parent as a single job.
void JobHandlerBase::AddInstructionJob(const std::string& key, const JobGroup& parent) {
    auto group = Group();
    auto info = std::make_shared<InfoJob>(key, _context.get(), "", 0);
    LocalizationKeyChecker::AddInfoJob(info);
    // Counted outside the ShowInstructions check, since InstructionStep raises the score in both
    // cases. With instructions hidden, the text, rumble and sound are left out but the reachable
    // score stays the same.
    _totalNumberOfInstructionJobs += 1;
    if (DocentraConfiguration::ShowInstructions) {
        group->AddJob(info);
        group->AddJob(RumbleControllersJob());
        group->AddJob(PlayConfirmationSoundJob());
    }
    // The key is captured by value because the action runs long after this call has returned.
    group->AddJob(Action([this, key] { InstructionStep(key); }, "Instruction " + key));
    parent->AddJob(group);
}

// Runs when the instruction is reached, not when it is built. The point is added first, so the
// score read below already includes this instruction, and it is added even when no language is set
// and no statement goes out.
void JobHandlerBase::InstructionStep(const std::string& key) {
    SetRawScore(RawScore() + 1);
    std::string text = LanguageTextOf(key);
    const std::shared_ptr<LanguageInfo>& language = DocentraConfiguration::_Language;
    if (!language) return;
    Portal::Xapi::Score score = SessionScore();
    DocentraActivityPart* part = DocentraConfiguration::ActivityPart();
    // The suffix joins the part's key and the raw score, which differs from one instruction to the
    // next. Without a part it begins with the slash, and a score without a raw value counts as 0.
    std::string suffix = (part ? part->ActivityKey() : std::string()) + "/" + ToText(score.raw.value_or(0));
    Portal::SessionManager::SendStepStartedStatement(text, language->_LanguageISOCode, score, suffix);
}

std::shared_ptr<IJob> JobHandlerBase::RumbleControllersJob() {
    return Action([] { DocentraSDKActionLibrary::RumbleBothControllers(0.5f, 1.0f); }, "Rumble controllers");
}

std::shared_ptr<IJob> JobHandlerBase::PlayConfirmationSoundJob() {
    return Action(
        [] {
            AudioManager* audio = AudioManager::INSTANCE();
            // Without an audio manager the job simply ends and the run moves on without the sound.
            if (!audio) return;
            auto parameters = std::make_shared<SFXParameters>();
            parameters->ID = "ConfirmationBeep";
            parameters->Volume = 0.7f;
            parameters->SpacialBlend = 0;
            parameters->loop = false;
            audio->PlayClipFromDictionary("ConfirmationSound", std::move(parameters));
        },
        "Confirmation sound");
}

// Shared builder for the jobs that act on objects by ID. It stores the ID and the action, and
// looks the objects up only when the job runs, so an object may register after the tree was built.
// The job's name joins what and id, for example "Activate 'door'".
void JobHandlerBase::AddForEach(const JobGroup& group, const std::string& id, const std::string& what,
                                std::function<void(DocentraSDKObject*)> action) {
    group->AddJob(Action(
        [id, action = std::move(action)] {
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [&](DocentraSDKObject* object) {
                // The per-object actions use the pointer without checking it, so a null entry has
                // to be dropped here.
                if (object) action(object);
            });
        },
        what + " '" + id + "'"));
}

void JobHandlerBase::AddActivateObjectJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Activate", ActivateObject);
}
void JobHandlerBase::AddDeactivateObjectJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Deactivate", DeactivateObject);
}
void JobHandlerBase::AddStartHighlightJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Start highlight", StartHighlightAction);
}
void JobHandlerBase::AddStopHighlightJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Stop highlight", StopHighlightAction);
}
void JobHandlerBase::AddEnableObjectJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Enable", EnableObject);
}
void JobHandlerBase::AddDisableObjectJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Disable", DisableObject);
}
void JobHandlerBase::AddEnableGrabbingJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Enable grabbing", EnableGrabbing);
}
void JobHandlerBase::AddDisableGrabbingJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Disable grabbing", DisableGrabbing);
}
void JobHandlerBase::AddEnableCollidersJob(const JobGroup& group, const std::string& id) {
    // Needs a lambda with this, unlike the static actions above, because SetColliders works
    // through the member _colliderBuffer. The job must therefore not outlive this object.
    AddForEach(group, id, "Enable colliders", [this](DocentraSDKObject* object) { EnableColliders(object); });
}
void JobHandlerBase::AddDisableCollidersJob(const JobGroup& group, const std::string& id) {
    AddForEach(group, id, "Disable colliders",
               [this](DocentraSDKObject* object) { DisableColliders(object); });
}

void JobHandlerBase::AddInteractJob(const JobGroup& group, const std::string& id, const std::string& value,
                                    bool resetValue) {
    // The reset is a job of its own ahead of the interact job. A value left from an earlier step,
    // such as "GRABBED", is thus cleared when the step is reached and not while the tree is built.
    if (resetValue) {
        group->AddJob(Action(
            [id] {
                std::shared_ptr<DocentraSDKObject::ObjectList> list =
                    DocentraSDKObject::GetDocentraSDKObjects(id);
                if (list && !list->empty() && list->front()) list->front()->SetValue("");
            },
            "Reset '" + id + "'"));
    }
    auto interact = std::make_shared<InteractJob>(_context.get(), "");
    interact->AddTarget(id, value);
    group->AddJob(interact);
}

// Catches the exception itself instead of leaving it to Guarded, so the log line holds only the
// exception's own text.
void JobHandlerBase::SetPlayerHeadLooking(bool looking) {
    try {
        DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject<IZyvoPlayerHead>("PlayerHead")
            .SetIsLooking(looking);
    } catch (const std::exception& error) {
        // Without a head the step still waits for its value; the run must not stop here.
        Engine::Console::LogError(error.what());
    }
}

// Brackets the wait for "LOOKED_AT": highlight on, head looking on, wait, head looking off,
// highlight off. The head flag is thus set only around the wait. An empty highlightID leaves out
// both highlight jobs, so a start is never added without its stop.
void JobHandlerBase::AddLookatJob(const JobGroup& group, const std::string& id,
                                  const std::string& highlightID) {
    auto sub = Group();
    if (!highlightID.empty()) AddStartHighlightJob(sub, highlightID);
    sub->AddJob(Action([this] { SetPlayerHeadLooking(true); }, "Start looking for '" + id + "'"));
    AddInteractJob(sub, id, "LOOKED_AT", true);
    sub->AddJob(Action([this] { SetPlayerHeadLooking(false); }, "Stop looking for '" + id + "'"));
    if (!highlightID.empty()) AddStopHighlightJob(sub, highlightID);
    group->AddJob(sub);
}

// Same bracket as AddLookatJob, but waiting for "GRABBED" and without switching the player's head.
void JobHandlerBase::AddGrabJob(const JobGroup& group, const std::string& id,
                                const std::string& highlightID) {
    auto sub = Group();
    if (!highlightID.empty()) AddStartHighlightJob(sub, highlightID);
    AddInteractJob(sub, id, "GRABBED", true);
    if (!highlightID.empty()) AddStopHighlightJob(sub, highlightID);
    group->AddJob(sub);
}

void JobHandlerBase::AddDelayJob(const JobGroup& group, float seconds) {
    group->AddJob(std::make_shared<DelayJob>(_context.get(), seconds));
}

// Passes both times to the panel but waits only for realTime. With simTime 600 and realTime 10 the
// panel receives both numbers and the group goes on after 10.
void JobHandlerBase::AddCountDownJob(const JobGroup& group, float simTime, float realTime) {
    group->AddJob(Action(
        [simTime, realTime] {
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
                "CountDownPanel", [&](DocentraSDKObject* object) {
                    if (!object) return;
                    if (auto* panel = object->GetComponent<CountDownPanel>())
                        panel->StartCountdown(simTime, realTime);
                });
        },
        "Count down"));
    // A separate job, so the wait has the same length even when no object has a CountDownPanel.
    group->AddJob(std::make_shared<DelayJob>(_context.get(), realTime));
}

void JobHandlerBase::ActivateObject(DocentraSDKObject* object) { object->Activate(); }
void JobHandlerBase::DeactivateObject(DocentraSDKObject* object) { object->Deactivate(); }
void JobHandlerBase::StartHighlightAction(DocentraSDKObject* object) { object->EnableHighlight(true); }
void JobHandlerBase::StopHighlightAction(DocentraSDKObject* object) { object->DisableHighlight(true); }
void JobHandlerBase::EnableObject(DocentraSDKObject* object) { object->GetSceneObject().SetActive(true); }
void JobHandlerBase::DisableObject(DocentraSDKObject* object) { object->GetSceneObject().SetActive(false); }

void JobHandlerBase::EnableGrabbing(DocentraSDKObject* object) {
    // The grabbable is found through its interface, which is then cast across to Behaviour to
    // reach SetEnabled. An object without a grabbable, or with one that is not a Behaviour, gives
    // null and is left alone.
    if (auto* grabbable = dynamic_cast<Engine::Behaviour*>(object->GetComponent<IZyvoGrabbable>())) {
        grabbable->SetEnabled(true);
    }
}

void JobHandlerBase::DisableGrabbing(DocentraSDKObject* object) {
    if (auto* grabbable = dynamic_cast<Engine::Behaviour*>(object->GetComponent<IZyvoGrabbable>())) {
        grabbable->SetEnabled(false);
    }
}

// Refills the shared buffer on each call. Its pointers are not owned and are used only in the loop
// below, so later code must not rely on what an earlier call left there.
void JobHandlerBase::SetColliders(DocentraSDKObject* object, bool enabled) {
    _colliderBuffer = object->GetComponentsInChildren<Engine::Collider>(true);
    for (Engine::Collider* collider : _colliderBuffer) collider->SetEnabled(enabled);
}

void JobHandlerBase::EnableColliders(DocentraSDKObject* object) { SetColliders(object, true); }
void JobHandlerBase::DisableColliders(DocentraSDKObject* object) { SetColliders(object, false); }

// Drives the run. While Delta is on the stack _stepping is true, which makes StartGameplayFlow and
// OnDestroy leave the context alone.
void JobHandlerBase::FixedUpdate() {
    if (_context) {
        _stepping = true;
        try {
            _context->RenderClock()->Delta(Engine::Time::deltaTime());
        } catch (const std::exception& error) {
            Engine::Console::LogError(std::string("The training's simulation step failed: ") + error.what());
        } catch (...) {
            Engine::Console::LogError("The training's simulation step failed.");
        }
        // Reached after a throw too, since both handlers above swallow it. If the flag stayed
        // true, each later start would only be queued and OnDestroy would skip its teardown.
        _stepping = false;
    }
    if (_restartPending) {
        // Cleared before StartRun, so a start that throws is not tried again on the next fixed
        // step.
        _restartPending = false;
        StartRun();
    }
}

void JobHandlerBase::OnJobStarted(const std::shared_ptr<IJob>& job) {
    // The name is taken before the guarded call, so a null job has to be replaced by an empty name
    // here. JobStarted itself accepts null, because the casts then give null.
    Guarded("Handling the start of", job ? job->ToString() : std::string(), [&] { JobStarted(job); });
}

void JobHandlerBase::OnJobFinished(const std::shared_ptr<IJob>& job) {
    Guarded("Handling the end of", job ? job->ToString() : std::string(), [&] { JobFinished(job); });
}

// Reacts to two kinds of job: an InfoJob puts its message in the viewer, an InteractJob readies
// its targets. Groups, actions and delays pass through without effect.
void JobHandlerBase::JobStarted(const std::shared_ptr<IJob>& job) {
    if (auto info = std::dynamic_pointer_cast<InfoJob>(job)) {
        Engine::Console::Log("Info: [" + info->Message() + "]");
        if (InstructionViewer* viewer = InstructionViewer::INSTANCE())
            viewer->ShowInstruction(info->Message());
        return;
    }
    auto interact = std::dynamic_pointer_cast<InteractJob>(job);
    if (!interact) return;
    for (const std::string& id : interact->Interactables()) {
        // Only logged, not thrown, so the remaining targets of the same job are still prepared.
        if (!DocentraSDKObject::IsDocentraIDPresent(id)) {
            Engine::Console::LogError(
                "An interact step waits for the ID '" + id +
                "' but no DocentraSDKObject has it; the step cannot end until one does.");
        }
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [&](DocentraSDKObject* object) {
            if (!object) return;
            // The object gets its job before it is activated, so code that runs on activation can
            // already find the step it belongs to.
            object->SetJob(interact);
            object->Activate();
        });
    }
}

// Counterpart of JobStarted for interact jobs: the objects activated for the wait are deactivated
// once it ends.
void JobHandlerBase::JobFinished(const std::shared_ptr<IJob>& job) {
    auto interact = std::dynamic_pointer_cast<InteractJob>(job);
    if (!interact) return;
    for (const std::string& id : interact->Interactables()) {
        // An ID may have gone since the step began. That is no error here, because the wait is
        // already over.
        if (!DocentraSDKObject::IsDocentraIDPresent(id)) continue;
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [](DocentraSDKObject* object) {
            if (object) object->Deactivate();
        });
    }
}

void JobHandlerBase::Engine_OnRunFinished() {
    Engine::Console::Log("Run finished!");
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment()) {
        environment->Log("Run finished");
        // The model may already be released, in which case both counts are logged as 0.
        environment->Log("At end of run " + ToText(_theModel ? _theModel->NumberOfEntities() : 0) +
                         " at number of controlpoints " +
                         ToText(_theModel ? _theModel->NumberOfControlPoints() : 0));
    }
}

// Ends the run but keeps the context, model and handlers, so Engine_OnRunFinished can still report
// it. The objects are released by the next StartRun or by OnDestroy.
void JobHandlerBase::StopGameplayFlow() {
    if (_engine) _engine->Finish();
}

// Can be called repeatedly or without a run, as each part checks its own pointer. It has to run
// while _context is still set, because the last check compares against it.
void JobHandlerBase::Unsubscribe() {
    if (_engine) _engine->OnRunFinished.RemoveAll(this);
    if (_theModel) {
        _theModel->OnJobStarted.RemoveAll(this);
        _theModel->OnJobFinished.RemoveAll(this);
    }
    // The installed environment outlives this flow; it must not read the time of a context that is gone.
    auto* environment =
        dynamic_cast<Simulator::Engine::SimLogEnvironment*>(Utils::Environment::CurrentEnvironment());
    // The context is cleared only if it is this run's own. If another run has installed its
    // context in the meantime, that one stays.
    if (environment && _context && environment->Context() == _context.get()) environment->SetContext(nullptr);
}

// Drops a queued restart so that FixedUpdate does not build a new run for a destroyed component.
// If a job of the running step caused the destruction, the teardown is left out, since it would
// free the context that Delta is still using.
void JobHandlerBase::OnDestroy() {
    _restartPending = false;
    if (!_stepping) TearDown();
}

}  // namespace Zyvo::Training
