/*
 * Implements a job that waits until values received from outside meet its targets, which are
 * either exact texts or predicates on a number. AddTarget registers a target together with an
 * empty state entry under the same id. UpdateTarget stores an incoming value in that entry and
 * then checks every target again, as Execute does once at the start. JobFinished is raised from
 * whichever of the two finds all targets met, so targets belong in place before Execute.
 */
#include "simulation/kernel/InteractJob.hpp"

#include <cstdint>
#include <exception>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
// Culture-independent: "." is the decimal point everywhere; "," groups thousands on the first try.
std::optional<float> ParseNumber(const std::string& text) {
    // Commas are dropped before parsing, so "1,250.5" gives 1250.5.
    if (auto grouped = ParseFloat(ReplaceAll(text, ",", ""))) return grouped;
    return ParseFloat(text);
}

std::optional<float> ToFloat(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const double* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
    // Other types take the detour through text: an int 5 becomes "5" and then 5.0f.
    return ParseNumber(InteractJob::ValueText(value));
}
}  // namespace

// any_cast matches the exact stored type, so each supported type needs its own branch; an empty
// value gives an empty text, an unlisted type its implementation-defined type name.
std::string InteractJob::ValueText(const std::any& value) {
    if (!value.has_value()) return {};
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c;
    if (const auto* b = std::any_cast<bool>(&value)) return ToText(*b);
    if (const auto* i = std::any_cast<int>(&value)) return ToText(*i);
    if (const auto* l = std::any_cast<std::int64_t>(&value)) return ToText(*l);
    if (const auto* f = std::any_cast<float>(&value)) return ToText(*f);
    if (const auto* d = std::any_cast<double>(&value)) return ToText(*d);
    return value.type().name();
}

// Both target lists share one id space, because the state entries are looked up by id alone.
bool InteractJob::IsTarget(const std::string& id) const {
    for (const auto& [key, target] : InteractableTargets) {
        if (key == id) return true;
    }
    for (const auto& [key, predicate] : InteractablePredicateTargets) {
        if (key == id) return true;
    }
    return false;
}

InteractJob::State* InteractJob::StateOf(const std::string& id) {
    for (State& state : currentInteractableState) {
        if (state.id == id) return &state;
    }
    return nullptr;
}

const InteractJob::State* InteractJob::StateOf(const std::string& id) const {
    return const_cast<InteractJob*>(this)->StateOf(id);
}

void InteractJob::AddTarget(const std::string& id, const std::string& target) {
    if (IsTarget(id))
        throw ArgumentException::For("id", "An item with the same key has already been added. Key: " + id);
    InteractableTargets.emplace_back(id, target);
    // The empty value marks that nothing has been received yet, which keeps the target unmet.
    currentInteractableState.push_back({id, {}});
}

void InteractJob::AddTarget(const std::string& id, Predicate predicate) {
    if (IsTarget(id))
        throw ArgumentException::For("id", "An item with the same key has already been added. Key: " + id);
    InteractablePredicateTargets.emplace_back(id, std::move(predicate));
    currentInteractableState.push_back({id, {}});
}

void InteractJob::Execute() {
    JobStarted.Raise(*this);
    // Values stored earlier count here, and a job without targets finishes at once.
    if (CheckTargetValues()) JobFinished.Raise(*this);
}

void InteractJob::TraceLine(const std::string& line) const {
    if (!Trace) return;
    if (auto* env = Utils::Environment::CurrentEnvironment()) env->Trace(line, ToString());
}

void InteractJob::UpdateTarget(const std::string& id, const std::any& value) {
    TraceLine("Entering UpdateTarget(" + id + "," + ValueText(value) + ") of InteractJob ");
    bool isText = false;
    for (const auto& [key, target] : InteractableTargets) isText |= key == id;
    if (isText) {
        // Kept in its received type; the conversion to text waits until Holds compares it.
        StateOf(id)->value = value;
    } else {
        bool isPredicate = false;
        for (const auto& [key, predicate] : InteractablePredicateTargets) isPredicate |= key == id;
        // An unknown id changes nothing, so the targets are not checked again.
        if (!isPredicate) return;
        // A value that cannot be read as a number leaves the previous one in force. Storing a
        // float matters, since the predicate check accepts no other type.
        if (std::optional<float> number = ToFloat(value)) StateOf(id)->value = *number;
    }
    if (CheckTargetValues()) JobFinished.Raise(*this);
}

bool InteractJob::Holds(const std::string& id, const std::string& target) const {
    const State* state = StateOf(id);
    // The comparison is exact, including case and spaces: "On" does not meet "on".
    return state != nullptr && state->value.has_value() && ValueText(state->value) == target;
}

bool InteractJob::Holds(const std::string& id, const Predicate& predicate) const {
    try {
        const State* state = StateOf(id);
        // The pointer form of any_cast yields null for an empty value instead of throwing.
        const float* number = state != nullptr ? std::any_cast<float>(&state->value) : nullptr;
        if (number == nullptr) throw InvalidOperationException("No value has been received for " + id);
        bool result = predicate(*number);
        TraceLine("Returning " + ToText(result) + " from EvaluatePredicateValue( " + id + ")");
        return result;
    } catch (const std::exception& error) {
        // A missing value and a predicate that throws a standard exception both end here and count
        // as not met, so the job keeps waiting.
        KernelLog::DebugLog(std::string("Exception while evaluating interactjob value.\n") + error.what());
        return false;
    }
}

// Stops at the first unmet target, text targets first, so predicates may not be called on every
// check.
bool InteractJob::CheckTargetValues() const {
    TraceLine("Entering CheckTargetValues() ");
    for (const auto& [id, target] : InteractableTargets) {
        if (!Holds(id, target)) {
            TraceLine("Returning false CheckTargetValues() for key " + id);
            return false;
        }
    }
    for (const auto& [id, predicate] : InteractablePredicateTargets) {
        if (!Holds(id, predicate)) {
            TraceLine("Returning false CheckTargetValues() for predicate key " + id);
            return false;
        }
    }
    TraceLine("Returning true CheckTargetValues() ");
    return true;
}

std::vector<std::string> InteractJob::Interactables() const {
    std::vector<std::string> ids;
    for (const auto& [id, target] : InteractableTargets) ids.push_back(id);
    return ids;
}

// Looks at the first text target only, ignoring further ones and all predicates.
bool InteractJob::IsEqual() const {
    if (InteractableTargets.empty()) throw InvalidOperationException("The interact job has no text target");
    return Holds(InteractableTargets.front().first, InteractableTargets.front().second);
}

}  // namespace Zyvo::Simulator::Engine
