/*
 * Runs received work steps as job trees on a discrete-event simulation that FixedUpdate feeds with
 * time. Start builds the simulation, subscribes to the model's job events and the request
 * manager's step events, then runs the model. A step passes from OnStepRecieved, which decides
 * whether it is new, to the coroutine SceduleJob, which builds the tree and hands it to the
 * engine; while the tree runs, the job events bind and release scene objects. FinishJob ends the
 * tree held in _currentJob, whether a new step, the flow's end or the installed hook asks for it.
 */
#include "app/steps/JobHandler.hpp"

#include <algorithm>
#include <exception>
#include <limits>

#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/steps/DocentraSDKExtensionMethods.hpp"
#include "app/steps/InstructionManager.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "app/steps/PlaceableZone.hpp"
#include "app/work/StepExecutorHooks.hpp"
#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/RoomClient.hpp"
#include "simulation/kernel/ConfirmJob.hpp"
#include "simulation/kernel/DelayJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/IRenderClock.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"
#include "training/runtime/StageSimLogEnvironment.hpp"

namespace Zyvo::Work {

using Simulator::Engine::ActionJob;
using Simulator::Engine::CombinedJobController;
using Simulator::Engine::InteractJob;
using Simulator::Engine::SimContext;

namespace {

// Both the ID and its Value may be absent; either gap gives an empty string, so two directives
// without an id count as the same step in OnStepRecieved.
std::string StepIdOf(const JobHandler::WorkDirectiveType& directive) {
    return directive.ID && directive.ID->Value ? *directive.ID->Value : std::string();
}

// Switches drawing only: the scene object stays active and its colliders keep working, unlike with
// DisableObject.
void SetRenderers(DocentraSDKObject& object, bool enabled) {
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(enabled);
}

void SetColliders(DocentraSDKObject& object, bool enabled) {
    for (Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>(true))
        collider->SetEnabled(enabled);
}

}  // namespace

// The destructor body runs before the members are destroyed, so Unsubscribe can still compare
// against _ownedContext and reach _ownedModel.
JobHandler::~JobHandler() { Unsubscribe(); }

void JobHandler::Awake() {
    _instance.Set(this);
    // The hook outlives this call, so it holds a Ref and checks it each time instead of capturing
    // the bare pointer.
    StepExecutorHooks::FinishJob = [self = Engine::Ref<JobHandler>(this)] {
        if (JobHandler* handler = self.Get()) handler->FinishJob();
    };
}

// initSim comes first because it sets _theModel, and Run comes last so that the subscriptions are
// in place before the model starts any job.
void JobHandler::Start() {
    initSim();
    _theModel->OnJobStarted.Add(this, "steps",
                                [this](auto&, const std::shared_ptr<IJob>& job) { OnJobStarted(job); });
    _theModel->OnJobFinished.Add(this, "steps",
                                 [this](auto&, const std::shared_ptr<IJob>& job) { OnJobFinished(job); });
    if (JobRequestManager* jobs = JobRequestManager::INSTANCE()) {
        // Remembered so that Unsubscribe addresses the manager subscribed to here, even if
        // INSTANCE() names another one by then.
        _jobs = jobs;
        jobs->OnStepRecieved.Add(this, "steps",
                                 [this](const WorkDirectiveType& step) { OnStepRecieved(step); });
        jobs->OnFlowFinished.Add(this, "steps", [this] { OnAllJobsFinished(); });
    } else {
        Engine::Console::LogError("The job handler found no job conversation; no step will reach it.", this);
    }
    // The session initializer gives the object its view after the handler was created.
    if (Platform::Room::NetworkView* view = View();
        view && !view->HasCallHandler(FinishJobAndRequestNextStepCall)) {
        view->AddCallHandler(FinishJobAndRequestNextStepCall, *this,
                             &JobHandler::FinishJobAndRequestNextStepRPC);
    }
    _theModel->Run();
}

// _context and _theModel are plain pointers into _ownedContext and _ownedModel. The order counts:
// the factory and the model need the context, and the model is attached to the context before
// Init. On destruction the model goes first, since it is declared after the context it was built
// on.
void JobHandler::initSim() {
    Engine::Application::SetRunInBackground(true);
    _ownedContext = std::make_unique<SimContext>(SimContext::SimTimeMaster::STAGE3D);
    _context = _ownedContext.get();
    std::string folder = Engine::Application::PersistentDataPath() + "/";
    Simulator::Stage::StageEnvironmentFactory factory(_context, folder + "LoggingFile", folder + "TraceFile");
    Simulator::Stage::StageSimLogEnvironment::CreateEnvironment(factory);
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment()) {
        environment->SetDebug(false);
        environment->SetLogTime(false);
    }
    _engine = _context->Engine();
    Engine::Time::SetTimeScale(1);
    _ownedModel = std::make_unique<Simulator::Model::SimModel>(_context);
    _theModel = _ownedModel.get();
    _context->SetModel(_theModel);
    // Reads back the scale set above, so that the engine and the stage clock both start at 1.
    _engine->SetTimeScale(Engine::Time::timeScale());
    _engine->SetIncludeRenderUpdates(true);
    _engine->SetDeltaRenderTime(Engine::Time::fixedDeltaTime());
    _engine->SetMaxRunTime(86400);
    _theModel->Init();
}

// Switches only the borrowed pointers; an owned context and model stay alive. Null is accepted:
// the engine and model become null too, and FixedUpdate then feeds nothing.
void JobHandler::initSim(SimContext* context) {
    if (context == _context) return;
    _context = context;
    _engine = context ? context->Engine() : nullptr;
    _theModel = context ? context->Model() : nullptr;
}

void JobHandler::FixedUpdate() {
    if (_context) _context->RenderClock()->Delta(Engine::Time::deltaTime());
}

// Falls back to the default client, so that room queries still get an answer while there is no
// view.
Platform::Room::RoomClient& JobHandler::Client() const {
    Platform::Room::NetworkView* view = View();
    return view ? view->Client() : Platform::Room::RoomClient::Default();
}

int JobHandler::LocalActorNumber() const { return Client().LocalActorNumber(); }

// Addresses the others only, because a member that called itself would fetch the step it has just
// received. Outside a room there is nobody to tell, so that case returns without a warning.
void JobHandler::SendFinishJobAndRequestNextStep() {
    Platform::Room::NetworkView* view = View();
    if (!view) {
        Engine::Console::LogWarning("The job handler has no network view; the room is not told of the step.",
                                    this);
        return;
    }
    if (!Client().InRoom()) return;
    view->Call(FinishJobAndRequestNextStepCall, Platform::Room::CallTarget::Others);
}

// A member on step A that receives B finishes A's tree, asks the others to fetch and schedules B.
// When the others' requests bring B back, it is the same step and still held, so the method
// returns early. If B's tree has been ended by FinishJob in the meantime, B is scheduled again,
// but without another room call.
void JobHandler::OnStepRecieved(const WorkDirectiveType& directive) {
    Engine::Console::Log("Jobhandler step recieved");
    std::string id = StepIdOf(directive);
    // The optional keeps "no step so far" apart from a step whose id is empty.
    bool same = _lastStepId && *_lastStepId == id;
    // The coroutine counts as well: while it waits for the room, _currentJob is still null
    // although the step is under way.
    bool running = _currentJob || _scheduling.IsRunning();
    // Cleared ahead of the early return on purpose: if the fetched step is the one already
    // running, the pending end is withdrawn and the tree goes on.
    _finishOnNextStep = false;
    // Every member that gets a new step asks the others to fetch theirs; the step they already hold comes
    // back to them, and running it again or asking again would never end.
    if (same && (running || _lastStepFailed)) return;
    // A step that arrives after the flow's end opens the flow again, so its next end must be
    // announced anew.
    _flowEndSent = false;
    // FinishJob has to run before _currentStepData is replaced below, because it calls FinishStep
    // on the step that is ending.
    if (!same) {
        // The step before may have completed by itself and still hold its top job open.
        FinishJob();
        SendFinishJobAndRequestNextStep();
    }
    // Otherwise a coroutine still waiting for the room would later build the earlier step's tree
    // beside the new one.
    if (_scheduling.IsRunning()) StopCoroutine(_scheduling);
    // Stored before the conversion, which may throw: together with _lastStepFailed it lets the
    // early return recognize a repeat of a failing step instead of converting it again.
    _lastStepId = id;
    StepData* step = nullptr;
    try {
        step = &StepData::WorkDirectiveToStepData(directive);
    } catch (const std::exception& e) {
        _lastStepFailed = true;
        Engine::Console::LogException(e, this);
        return;
    }
    _lastStepFailed = false;
    _currentStepData = step;
    // The coroutine holds the step by reference, so the StepData must outlive the wait for the
    // room.
    _scheduling = StartCoroutine(SceduleJob(*step));
}

Engine::Coroutine JobHandler::SceduleJob(StepData& step) {
    const std::string stepId = _lastStepId.value_or("");
    while (!Client().InRoom()) co_await Engine::NextFrame{};
    Engine::Console::Log("Sceduling job");
    // Becomes current before its content is built, so CurrentJob() already answers with this tree
    // while the template creates its jobs. The local top shares ownership and keeps the tree alive
    // even if _currentJob is replaced.
    _currentJob = std::make_shared<CombinedJobController>(_context, step.Title);
    CombinedJob top = _currentJob;
    try {
        top->AddJob(step.CreateJob(_context));
    } catch (const std::exception& e) {
        // The empty top job stays current, so that ending the step still works.
        Engine::Console::LogException(e, this);
        co_return;
    }
    // Only the master client's tree carries the alert, so a completed step is reported once and
    // not once per member. The role is read while the tree is built; a later change of master does
    // not alter this tree.
    if (Client().IsMasterClient()) {
        // The alert names this tree's step, even when a later one has arrived since.
        top->AddJob(Action([stepId] {
            if (JobRequestManager* jobs = JobRequestManager::INSTANCE())
                jobs->SendStepCompleteRESTCall(stepId);
        }));
    }
    _engine->ScheduleJobAfter(top, 0);
}

void JobHandler::FinishJobAndRequestNextStepRPC() {
    // The running step ends when the fetched step turns out to be another one (or the flow has ended), so
    // that a member already on the new step keeps it.
    _finishOnNextStep = true;
    // The answer comes back through OnStepRecieved or OnAllJobsFinished, and both clear the mark.
    if (JobRequestManager* jobs = JobRequestManager::INSTANCE()) jobs->GetCurrentStep();
}

void JobHandler::FinishJob() {
    if (!_currentJob) return;
    // The member is emptied before Finish, so a nested call, for example from a job event raised
    // by Finish, stops at the guard above instead of ending the tree twice. The local pointer
    // keeps the tree alive until this method returns.
    CombinedJob finished = std::move(_currentJob);
    _currentJob = nullptr;
    finished->Finish();
    // Must follow Finish: interact jobs that finished properly have left the list through
    // OnJobFinished, so what remains was cut off.
    ReleaseOpenInteractJobs();
    if (!_currentStepData) return;
    // An exception from the template is logged and goes no further, so that OnStepRecieved can
    // still schedule the next step.
    try {
        _currentStepData->FinishStep();
    } catch (const std::exception& e) {
        Engine::Console::LogException(e, this);
    }
}

void JobHandler::OnAllJobsFinished() {
    if (_finishOnNextStep) {
        _finishOnNextStep = false;
        FinishJob();
    }
    if (InstructionManager* manager = InstructionManager::INSTANCE()) {
        manager->SetInstructionOnBoard("All steps have been completed.", NotifyLevel::info);
    }
    // Stops members from announcing the end to each other forever. With two members, the first
    // announces it, the second fetches, learns of the end and announces it too; the first then
    // fetches once more and returns here.
    if (_flowEndSent) return;
    _flowEndSent = true;
    SendFinishJobAndRequestNextStep();
}

// Of the job kinds told apart here, only interact jobs touch the scene. Each object gets its job
// before it is activated, so code that runs on activation already finds the job bound.
void JobHandler::OnJobStarted(const std::shared_ptr<IJob>& job) {
    if (!job) return;
    if (auto info = std::dynamic_pointer_cast<Simulator::Engine::InfoJob>(job)) {
        Engine::Console::Log("Info: [" + info->Message() + "]");
        return;
    }
    // Tested before the InteractJob cast, so a confirm job leaves the scene alone whatever else it
    // can be cast to.
    if (std::dynamic_pointer_cast<Simulator::Engine::ConfirmJob>(job)) return;
    auto interact = std::dynamic_pointer_cast<InteractJob>(job);
    if (!interact) return;
    // The list holds weak pointers, so it does not keep the jobs of a replaced tree alive.
    _openInteractJobs.push_back(interact);
    for (const std::string& id : interact->Interactables()) {
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [&interact](DocentraSDKObject& object) {
            object.SetJob(interact);
            object.Activate();
        });
    }
}

void JobHandler::OnJobFinished(const std::shared_ptr<IJob>& job) {
    auto interact = std::dynamic_pointer_cast<InteractJob>(job);
    if (!interact) return;
    // Entries whose job no longer exists are swept out along with the finished one.
    std::erase_if(_openInteractJobs, [&interact](const auto& open) {
        auto held = open.lock();
        return !held || held == interact;
    });
    for (const std::string& id : interact->Interactables()) {
        // The objects may have been destroyed since the job started, for instance by a
        // DestroyObject action, so the id is checked again.
        if (!DocentraSDKObject::IsIDPresent(id)) continue;
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
            id, [](DocentraSDKObject& object) { object.Deactivate(); });
    }
}

void JobHandler::ReleaseOpenInteractJobs() {
    // Iterates over a list taken out of the member, so job events raised by the calls below can
    // change _openInteractJobs without breaking the loop.
    std::vector<std::weak_ptr<Simulator::Engine::InteractJob>> open = std::move(_openInteractJobs);
    _openInteractJobs.clear();
    for (const auto& entry : open) {
        auto job = entry.lock();
        if (!job) continue;
        for (const std::string& id : job->Interactables()) {
            if (!DocentraSDKObject::IsIDPresent(id)) continue;
            DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [&job](DocentraSDKObject& object) {
                // A job that was cut off is unbound as well, whereas OnJobFinished only
                // deactivates its objects.
                object.UnbindJob(*job);
                object.Deactivate();
            });
        }
    }
}

// The action runs when the simulation reaches the job, possibly long after the tree was built. The
// builders below therefore capture ids and properties by value and the handler through a Ref, and
// look objects up only inside the action.
std::shared_ptr<ActionJob> JobHandler::Action(std::function<void()> action) {
    return std::make_shared<ActionJob>(_context, std::move(action));
}

JobHandler::CombinedJob JobHandler::Group() {
    return std::make_shared<CombinedJobController>(_context, true);
}

// For objects a step cannot do without. Thrown from within CreateJob, the exception is caught by
// SceduleJob, which then leaves an empty top job and schedules nothing.
DocentraSDKObject& JobHandler::RequireFirst(const std::string& id) {
    DocentraSDKObject* object = DocentraSDKObject::First(id);
    if (!object) throw ArgumentException(DocentraSDKObject::MissingIDMessage(id));
    return *object;
}

std::shared_ptr<JobHandler::IJob> JobHandler::CreateDisassembleToPartJob(const std::string& id) {
    return Action([id] {
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [](DocentraSDKObject& object) {
            // Objects without a nested part are passed over. SetIsInteractable comes after the
            // disassembly, so it has the last word on the part's state.
            INestedWorkPart* part = FindNestedPart(object.GetSceneObject());
            if (!part) return;
            DocentraSDKExtensionMethods::DisassembleRootToCurrentNestedInteractableObject(*part);
            part->SetIsInteractable(true);
        });
    });
}

std::shared_ptr<JobHandler::IJob> JobHandler::CreatePlaceableZoneFromObjectJob(const std::string& id) {
    return Action([id] {
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, [](DocentraSDKObject& object) {
            if (INestedWorkPart* part = FindNestedPart(object.GetSceneObject())) {
                DocentraSDKExtensionMethods::CreatePlaceablZoneFromObject(*part);
            }
        });
    });
}

std::shared_ptr<JobHandler::IJob> JobHandler::CreateDestroyPlaceableZoneJob(const std::string& id) {
    Engine::Ref<JobHandler> self(this);
    return Action([self, id] {
        if (JobHandler* handler = self.Get()) handler->DestroyPlaceableZone(id);
    });
}

// Looks for the part's id with the keyword appended and no separator: "bolt" becomes
// "boltPLACEABLE_ZONE". Without such an object nothing happens.
void JobHandler::DestroyPlaceableZone(const std::string& id) {
    if (DocentraSDKObject* zone = DocentraSDKObject::First(id + PLACEABLE_ZONE_KEYWORD)) {
        Engine::Object::Destroy(&zone->GetSceneObject());
    }
}

std::shared_ptr<JobHandler::IJob> JobHandler::CreatARRenderStrategyJob(const PartStepProperty& part,
                                                                       bool assemble) {
    // The strategy is chosen while the tree is built, so an unknown value throws there and not in
    // the middle of a running step.
    switch (part.arPartStrategy) {
        case AR_PartStrategy::NoAnimation:
            // An empty job rather than null, so that callers can add the result without a check.
            return Action([] {});
        case AR_PartStrategy::StaticAnimation:
            return Action([id = part.partID] {
                DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(id, StartHighlightAction);
            });
        case AR_PartStrategy::MovingAnimation: {
            Engine::Ref<JobHandler> self(this);
            return Action([self, part, assemble] {
                DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
                    part.partID, [&](DocentraSDKObject& object) {
                        INestedWorkPart* nested = FindNestedPart(object.GetSceneObject());
                        JobHandler* handler = self.Get();
                        if (!nested || !handler) return;
                        Engine::SceneObject& hologram = DocentraSDKExtensionMethods::CreateHologram(*nested);
                        handler->StartCoroutine(
                            handler->PlayHologramAnimation(part, &hologram.GetTransform(), assemble));
                    });
            });
        }
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets
    // compilers warn when an enumerator is left out.
    throw NotSupportedException("AR render strategy not implemented");
}

std::shared_ptr<JobHandler::IJob> JobHandler::CreateRemoveARRenderStrategyJob(const PartStepProperty& part) {
    Engine::Ref<JobHandler> self(this);
    return Action([self, part] {
        if (JobHandler* handler = self.Get()) handler->RemoveARRenderStrategy(part);
    });
}

// Must see the same arPartStrategy as the job that started the display, since each strategy leaves
// something different to undo. The switch runs inside the action, so here an unknown value throws
// while the step is running.
void JobHandler::RemoveARRenderStrategy(const PartStepProperty& part) {
    switch (part.arPartStrategy) {
        case AR_PartStrategy::NoAnimation:
            return;
        case AR_PartStrategy::StaticAnimation:
            if (DocentraSDKObject::IsIDPresent(part.partID)) {
                DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(part.partID, StopHighlightAction);
            }
            return;
        case AR_PartStrategy::MovingAnimation:
            // Destroying the hologram also ends its PlayHologramAnimation loop.
            if (DocentraSDKObject* hologram = DocentraSDKObject::First(part.partID + HOLOGRAM_KEYWORD)) {
                Engine::Object::Destroy(&hologram->GetSceneObject());
            }
            return;
    }
    throw NotSupportedException("AR render strategy not implemented");
}

// The part is taken by value because the coroutine outlives the lambda that starts it.
Engine::Coroutine JobHandler::PlayHologramAnimation(PartStepProperty part,
                                                    Engine::Ref<Engine::Transform> hologram, bool assemble) {
    if (!hologram) co_return;
    Engine::Vector3 direction = part.moveDirection;
    // Only y changes sign: direction (0, 1, 0) with distance 0.2 gives the offset (0, -0.2, 0).
    // From a local y of 0, assembling then moves the hologram from -0.2 to 0, and disassembling
    // moves it from 0 to -0.2.
    Engine::Vector3 offset = Engine::Vector3(direction.x, -direction.y, direction.z) * part.moveDistance;
    Engine::Vector3 local = hologram->LocalPosition();
    Engine::Vector3 start = assemble ? local + offset : local;
    Engine::Vector3 end = assemble ? local : local + offset;
    float timer = 0;
    // Resolved anew after each wait, because the hologram may have been destroyed in between; that
    // is also how this otherwise endless loop ends.
    while (Engine::Transform* shown = hologram.Get()) {
        float period = _hologramAnimationMovementSpeed;
        // With a period of 0.1 and a timer of 0.025 the hologram stands a quarter of the way
        // along. A period of zero or less would spoil the division, so it shows the end position.
        // The clamp covers a period that is lowered while the loop runs.
        float f = period > 0 ? std::clamp(timer / period, 0.0f, 1.0f) : 1.0f;
        shown->SetLocalPosition(start + (end - start) * f);
        timer += Engine::Time::deltaTime();
        if (timer > period) timer = 0;
        co_await Engine::NextFrame{};
    }
}

std::shared_ptr<JobHandler::IJob> JobHandler::GetStepLoadingFailedJob(const ARStepProperty& instruction,
                                                                      const ARStepProperty& movie) {
    CombinedJob job = Group();
    job->AddJob(Action([] { Engine::Console::Log("<color=yellow>failed to load job.</color>"); }));
    AddMovieJob(job, movie);
    // Works on a copy, so that the added question and the changed strategy apply to this notice
    // alone.
    ARStepProperty shown = instruction;
    shown.value += "\nStart next step?";
    shown.arStrategy = AR_Strategy::StaticAnchoring;
    AddInstructionJob(job, shown, NotifyLevel::critical, false);
    // Never ends by itself: the step is ended from outside.
    job->AddJob(std::make_shared<Simulator::Engine::DelayJob>(_context, std::numeric_limits<double>::max()));
    return job;
}

// Takes the first match only and accepts an unknown id, unlike RequireFirst.
void JobHandler::DestroyDocentraObject(const std::string& id) {
    if (DocentraSDKObject* object = DocentraSDKObject::First(id))
        Engine::Object::Destroy(&object->GetSceneObject());
}

std::shared_ptr<JobHandler::IJob> JobHandler::RumbleControllersJob() {
    return Action([] {
        DocentraSDKActionLibrary::RumbleRightController();
        DocentraSDKActionLibrary::RumbleLeftController();
    });
}

// A missing manager costs only the notice: nothing is added to the job, and the rest of the tree
// is built as usual.
void JobHandler::AddInstructionJob(const CombinedJob& job, const ARStepProperty& property, NotifyLevel level,
                                   bool confirmation) {
    if (InstructionManager* manager = InstructionManager::INSTANCE()) {
        job->AddJob(manager->GetInstructionJob(_context, property, level, confirmation));
    } else {
        Engine::Console::LogError(
            "No instruction manager: the instruction '" + property.value + "' is not shown.", this);
    }
}

void JobHandler::AddMovieJob(const CombinedJob& job, const ARStepProperty& property) {
    if (InstructionManager* manager = InstructionManager::INSTANCE())
        job->AddJob(manager->GetMovieJob(_context, property));
}

// The per-object actions share one signature, so they can be handed by name to
// ExecuteFunctionOnDocentraSDKObjects. Start and stop must use the same flags, or part of the
// highlight could remain.
void JobHandler::StartHighlightAction(DocentraSDKObject& object) {
    DocentraSDKActionLibrary::StartHighlightObject(object.GetSceneObject(), HighlightInteractionFlags::All);
}
void JobHandler::StopHighlightAction(DocentraSDKObject& object) {
    DocentraSDKActionLibrary::StopHighlightObject(object.GetSceneObject(), HighlightInteractionFlags::All);
}
// SetActive switches the whole scene object, while ShowObject and HideObject change only its
// renderers.
void JobHandler::EnableObject(DocentraSDKObject& object) { object.GetSceneObject().SetActive(true); }
void JobHandler::DisableObject(DocentraSDKObject& object) { object.GetSceneObject().SetActive(false); }
void JobHandler::ActivateObject(DocentraSDKObject& object) { object.Activate(); }
void JobHandler::DestroyObject(DocentraSDKObject& object) {
    Engine::Object::Destroy(&object.GetSceneObject());
}
void JobHandler::ShowObject(DocentraSDKObject& object) { SetRenderers(object, true); }
void JobHandler::HideObject(DocentraSDKObject& object) { SetRenderers(object, false); }
void JobHandler::EnableColliders(DocentraSDKObject& object) { SetColliders(object, true); }
void JobHandler::DisableColliders(DocentraSDKObject& object) { SetColliders(object, false); }

void JobHandler::Unsubscribe() {
    // Start subscribes right after initSim() has pointed _theModel at the owned model, so that is
    // the model to leave; an adopted one holds no subscription from here.
    if (_ownedModel) {
        _ownedModel->OnJobStarted.RemoveAll(this);
        _ownedModel->OnJobFinished.RemoveAll(this);
    }
    if (JobRequestManager* jobs = _jobs.Get()) {
        jobs->OnStepRecieved.RemoveAll(this);
        jobs->OnFlowFinished.RemoveAll(this);
    }
    // The installed environment outlives this handler; it must not read the time of a context that is gone.
    auto* environment =
        dynamic_cast<Simulator::Engine::SimLogEnvironment*>(Utils::Environment::CurrentEnvironment());
    // The comparison spares an environment that already serves another context, such as one set up
    // by a newer handler.
    if (environment && _ownedContext && environment->Context() == _ownedContext.get())
        environment->SetContext(nullptr);
}

void JobHandler::OnDestroy() {
    Unsubscribe();
    // A newer handler may have taken the instance slot and installed its own hook, so only the
    // current holder clears it. The test must come before ClearIf, which gives up the slot.
    if (_instance.Get() == this) StepExecutorHooks::FinishJob = nullptr;
    _instance.ClearIf(this);
}

}  // namespace Zyvo::Work
