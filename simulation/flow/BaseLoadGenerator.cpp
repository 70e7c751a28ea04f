/*
 * Runs a chain of arrival jobs that renews itself. Start opens the chain, ScheduleNextLoadCreation
 * draws a delay and gives the engine a job, and that job calls Arrive, which makes a load,
 * delivers it and asks for the next one. The chain is not extended once the generator is stopped,
 * has reached its maximum, lacks an inter-arrival distribution or draws an unusable delay.
 */
#include "simulation/flow/BaseLoadGenerator.hpp"

#include <cmath>
#include <typeinfo>

#include "core/TextForm.hpp"
#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/ISimModel.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Load {

namespace {
void Log(const std::string& line) {
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) env->Log(line);
}
}  // namespace

BaseLoadGenerator::BaseLoadGenerator(Engine::SimContext* context) : BaseLoadGenerator(context, "box") {}

BaseLoadGenerator::BaseLoadGenerator(Engine::SimContext* context, const std::string& loadtype)
    : _ctxt(context), _model(context != nullptr ? context->Model() : nullptr) {
    _loadType = loadtype;
}

void BaseLoadGenerator::Start() {
    if (_started) return;
    // Set before the call below, which schedules nothing while the flag is false.
    _started = true;
    ScheduleNextLoadCreation();
}

void BaseLoadGenerator::Stop() {
    if (!_started) return;
    _started = false;
    OnGenerationStopped.Raise(*this);
}

void BaseLoadGenerator::ScheduleNextLoadCreation() {
    if (!_distribution || !_started) return;
    // A maximum below 1 means no limit. With a maximum of 3, the third arrival gets here with a
    // count of 3 and stops the generator instead of drawing another delay.
    if (_maximumNumberOfLoads >= 1 && _generatedCount >= _maximumNumberOfLoads) {
        Stop();
        return;
    }
    // Empty when no std::shared_ptr owns the generator; the job then uses the raw pointer.
    // Otherwise it locks this reference and does nothing once the generator is gone.
    std::weak_ptr<BaseLoadGenerator> weak = weak_from_this();
    bool shared = !weak.expired();
    BaseLoadGenerator* raw = this;
    auto job = Engine::MakeJob<Engine::ActionJob>(_ctxt, [weak, shared, raw] {
        if (!shared) {
            raw->Arrive();
        } else if (std::shared_ptr<BaseLoadGenerator> self = weak.lock()) {
            self->Arrive();
        }
    });
    double delay = _distribution->sample();
    // The engine would drop the arrival without a word; a generator that cannot go on says so.
    if (!(delay >= 0)) {
        // Reached for NaN as well as for negative delays, since NaN >= 0 is false.
        Log("Load generator drew the inter-arrival time " + Zyvo::ToText(delay) + " and stops");
        Stop();
        return;
    }
    if (_ctxt != nullptr && _ctxt->Engine()) _ctxt->Engine()->ScheduleJobAfter(job, delay);
}

void BaseLoadGenerator::Arrive() {
    std::shared_ptr<BaseLoad> load = Generate();
    if (_model != nullptr) {
        Log("Add created load " + load->Name() + " to  model " + _model->Name());
        _model->AddEntity(load);
    } else {
        Log("Could not add created load " + load->Name() + " to empty model ");
    }
    if (_source) _source->Accepts(load);
    OnLoadCreated.Raise(*this, load);
    ScheduleNextLoadCreation();
}

std::shared_ptr<BaseLoad> BaseLoadGenerator::Generate() {
    std::shared_ptr<BaseLoad> load;
    if (LoadCreator) {
        // Null or anything other than a BaseLoad from the creator ends in std::bad_cast, before
        // the load is counted.
        load = std::dynamic_pointer_cast<BaseLoad>(LoadCreator->Create(_ctxt, LoadType()));
        if (!load) throw std::bad_cast();
    } else {
        load = BaseLoad::Create(_ctxt, LoadType());
    }
    if (_lengthdistribution) load->SetLength(_lengthdistribution->sample());
    if (_widthdistribution) load->SetWidth(_widthdistribution->sample());
    if (_heightdistribution) load->SetHeight(_heightdistribution->sample());
    // Counted here rather than in Arrive, so a direct call to Generate also uses up the maximum.
    ++_generatedCount;
    return load;
}

}  // namespace Zyvo::Simulator::Load
