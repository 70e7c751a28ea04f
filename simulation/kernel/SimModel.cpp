/*
 * Keeps the entities of a simulation, indexed by SimID, and republishes the engine's job events as
 * its own. Subscribe hooks the handlers to the context's engine, which must already be there. Each
 * started job passes through FollowComposite, so the sub-jobs of composites, nested ones included,
 * are reported through the same two events. Handlers hold a plain pointer to the model, so its
 * destructor detaches them from the engine and from the composites still followed.
 */
#include "simulation/kernel/SimModel.hpp"

#include "simulation/kernel/CombinedJobController.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/ITimeValueInitializer.hpp"
#include "simulation/kernel/ParallelCombinedJobController.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Model {

namespace {
constexpr const char* StartedTag = "OnAnyJobStarted";
constexpr const char* FinishedTag = "OnAnyJobFinished";
constexpr const char* SubStartedTag = "SubJobStarted";
constexpr const char* SubFinishedTag = "SubJobFinished";
constexpr const char* CompletedTag = "StateMachineModel_ProcessingCompleted";

// The sequential and parallel composites, and classes derived from them; the cyclical job is not one.
Engine::ICombinedJobController* AsComposite(Engine::IJob* job) {
    // Both casts yield null for a null job, so the result is null for that case too.
    if (auto* sequential = dynamic_cast<Engine::CombinedJobController*>(job)) return sequential;
    if (auto* parallel = dynamic_cast<Engine::ParallelCombinedJobController*>(job)) return parallel;
    return nullptr;
}

void Unfollow(Engine::ICombinedJobController& composite, const void* model) {
    composite.OnSubJobStarted.Remove(model, SubStartedTag);
    composite.OnSubJobFinished.Remove(model, SubFinishedTag);
    composite.OnProcessingCompleted.Remove(model, CompletedTag);
}
}  // namespace

SimModel::SimModel() = default;

SimModel::SimModel(Engine::SimContext* context) : _context(context) {
    if (_context != nullptr) {
        // The context's model is set here but not in SetContext, which only moves the engine
        // subscriptions.
        _context->SetModel(this);
        Subscribe(_context);
    }
}

SimModel::~SimModel() {
    Unsubscribe();
    for (const std::weak_ptr<Engine::IJob>& followed : _followed) {
        if (std::shared_ptr<Engine::IJob> job = followed.lock()) {
            // Not null, because FollowComposite adds only jobs that passed AsComposite.
            Engine::ICombinedJobController* composite = AsComposite(job.get());
            composite->OnSubJobStarted.RemoveAll(this);
            composite->OnSubJobFinished.RemoveAll(this);
            composite->OnProcessingCompleted.RemoveAll(this);
        }
    }
    // A model that has since taken this one's place on the context is left alone.
    if (_context != nullptr && _context->Model() == this) _context->SetModel(nullptr);
}

void SimModel::Subscribe(Engine::SimContext* context) {
    if (context == nullptr || !context->Engine()) return;
    const std::shared_ptr<Engine::ISimEngine>& engine = context->Engine();
    engine->OnAnyJobStarted.Add(this, StartedTag,
                                [this](const std::shared_ptr<Engine::IJob>& job) { OnAnyJobStarted(job); });
    engine->OnAnyJobFinished.Add(this, FinishedTag,
                                 [this](const std::shared_ptr<Engine::IJob>& job) { OnAnyJobFinished(job); });
    // Remembered so that Unsubscribe reaches the engine that was hooked, even if the context has
    // another by then. The weak reference does not prolong the engine's life.
    _engine = engine;
}

void SimModel::Unsubscribe() {
    if (std::shared_ptr<Engine::ISimEngine> engine = _engine.lock()) {
        engine->OnAnyJobStarted.Remove(this, StartedTag);
        engine->OnAnyJobFinished.Remove(this, FinishedTag);
    }
    _engine.reset();
}

void SimModel::SetContext(Engine::SimContext* context) {
    if (context == _context) return;
    // Must come before Subscribe, which overwrites _engine. Composites already followed keep
    // reporting until they complete.
    Unsubscribe();
    _context = context;
    Subscribe(_context);
}

// The entity must not be null. One that is both a load and a control point goes into all three
// indexes under the same id, and the event comes last so that handlers can already find it by any
// lookup.
void SimModel::AddEntity(std::shared_ptr<ISimEntity> entity) {
    const std::int64_t id = entity->SimID();
    allEntities.Add(id, entity);
    if (auto controlPoint = std::dynamic_pointer_cast<ILoadControlPoint>(entity)) {
        allControlPoints.Add(id, controlPoint);
    }
    if (auto load = std::dynamic_pointer_cast<ILoad>(entity)) allLoads.Add(id, load);
    OnEntityAdded.Raise(*this, entity);
}

void SimModel::RemoveEntity(const std::shared_ptr<ISimEntity>& entity) {
    if (entity) RemoveEntity(entity->SimID());
}

void SimModel::RemoveEntity(std::int64_t simID) {
    const std::shared_ptr<ISimEntity>* found = allEntities.Find(simID);
    if (found == nullptr) return;
    // A copy, because found points into the container that the next line changes; it also keeps
    // the entity alive for the event.
    std::shared_ptr<ISimEntity> entity = *found;
    allEntities.Remove(simID);
    allControlPoints.Remove(simID);
    if (std::dynamic_pointer_cast<ILoad>(entity)) allLoads.Remove(simID);
    OnEntityRemoved.Raise(*this, entity);
}

std::shared_ptr<ISimEntity> SimModel::GetEntity(std::int64_t simID) const {
    const std::shared_ptr<ISimEntity>* found = allEntities.Find(simID);
    return found != nullptr ? *found : nullptr;
}

std::shared_ptr<ISimEntity> SimModel::GetEntityByName(const std::string& name) const {
    // Names are not indexed or kept unique, so this is a linear search that returns the first
    // match in the container's order.
    for (const auto& [id, entity] : allEntities) {
        if (entity->Name() == name) return entity;
    }
    return nullptr;
}

std::shared_ptr<ILoadControlPoint> SimModel::GetControlPoint(std::int64_t simID) const {
    const std::shared_ptr<ILoadControlPoint>* found = allControlPoints.Find(simID);
    return found != nullptr ? *found : nullptr;
}

std::shared_ptr<ILoad> SimModel::GetLoad(std::int64_t simID) const {
    const std::shared_ptr<ILoad>* found = allLoads.Find(simID);
    return found != nullptr ? *found : nullptr;
}

bool SimModel::UseTimeValues() const {
    return _timeValueInitializer != nullptr && _timeValueInitializer->UseTimeValues();
}

void SimModel::SetUseTimeValues(bool value) {
    // Without an initializer the setting is ignored, and UseTimeValues stays false.
    if (_timeValueInitializer != nullptr) _timeValueInitializer->SetUseTimeValues(value);
}

void SimModel::Reset() { OnReset.Raise(*this); }

void SimModel::Run() {
    if (_context != nullptr && _context->Engine()) _context->Engine()->Run();
}

std::string SimModel::ToString() const { return "SimModel_" + _name; }

void SimModel::OnAnyJobStarted(const std::shared_ptr<Engine::IJob>& job) {
    // Raised before the composite is followed, so listeners hear of a parent before its sub-jobs.
    OnJobStarted.Raise(*this, job);
    FollowComposite(job);
}

void SimModel::OnAnyJobFinished(const std::shared_ptr<Engine::IJob>& job) { OnJobFinished.Raise(*this, job); }

void SimModel::SubJobStarted(const std::shared_ptr<Engine::IJob>& job) {
    OnJobStarted.Raise(*this, job);
    FollowComposite(job);
}

void SimModel::SubJobFinished(const std::shared_ptr<Engine::IJob>& job) { OnJobFinished.Raise(*this, job); }

// Returns whether the job is a composite. If A contains composite B and B contains C, the engine's
// start of A hooks A, the sub-job start of B hooks B, and C is then reported through B.
bool SimModel::FollowComposite(const std::shared_ptr<Engine::IJob>& job) {
    Engine::ICombinedJobController* composite = AsComposite(job.get());
    if (composite == nullptr) return false;
    // A composite raises its start before its first sub-job starts, so nothing is missed.
    composite->OnSubJobStarted.Add(this, SubStartedTag,
                                   [this](const std::shared_ptr<Engine::IJob>& sub) { SubJobStarted(sub); });
    composite->OnSubJobFinished.Add(
        this, SubFinishedTag, [this](const std::shared_ptr<Engine::IJob>& sub) { SubJobFinished(sub); });
    // The handler is stored in the job's own event, so a shared pointer captured there would keep
    // the job alive through itself.
    std::weak_ptr<Engine::IJob> weak = job;
    composite->OnProcessingCompleted.Add(this, CompletedTag, [this, weak] {
        if (std::shared_ptr<Engine::IJob> completed = weak.lock()) {
            Unfollow(*AsComposite(completed.get()), this);
            std::erase_if(_followed,
                          [&](const std::weak_ptr<Engine::IJob>& f) { return f.lock() == completed; });
        }
    });
    // Composites destroyed before completing never run the handler above, so their expired entries
    // are cleared here to keep the list from growing.
    std::erase_if(_followed, [](const std::weak_ptr<Engine::IJob>& f) { return f.expired(); });
    _followed.push_back(job);
    return true;
}

}  // namespace Zyvo::Simulator::Model
