/*
 * Execute raises JobStarted, hands the stored action to the context's engine and then raises
 * JobFinished; an ignored job raises JobFinished alone, so listeners cannot count on a matching
 * JobStarted.
 */
#include "simulation/kernel/ActionJob.hpp"

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

void ActionJob::Execute() {
    if (!Ignore()) {
        Started();
        PassToEngine(action);
    }
    Finished();
}

void ActionJob::Started() { JobStarted.Raise(*this); }

void ActionJob::Finished() { JobFinished.Raise(*this); }

void ActionJob::PassToEngine(const std::function<void()>& work) const {
    // Without a context or an engine the action is skipped silently, and Execute still goes on to
    // raise JobFinished.
    if (_context == nullptr || !_context->Engine()) return;
    ISimEngine& engine = *_context->Engine();
    if (!engine.Running() && Utils::Environment::DebugEnabled()) {
        Utils::Environment::CurrentEnvironment()->DebugLog(
            "Engine not running, the action of " + ToString() + " is dropped", ToString());
    }
    engine.InvokeEvent(work, false);
}

const std::string& ActionJob::Name() const {
    static const std::string none;
    return _name ? *_name : none;
}

void ActionJob::SetName(std::string name) {
    // An empty name on an unnamed job allocates nothing, while on a named one it clears the text,
    // and ToString then falls back to the action.
    if (_name) {
        *_name = std::move(name);
    } else if (!name.empty()) {
        _name = std::make_unique<std::string>(std::move(name));
    }
}

std::string ActionJob::ToString() const {
    if (_name && !_name->empty()) return *_name;
    return "ActionJob  " + ActionText(action);
}

std::string ActionText(const std::function<void()>& action) {
    if (!action) return {};
    return Utils::QualifiedTypeName(action.target_type());
}

}  // namespace Zyvo::Simulator::Engine
