#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "simulation/kernel/BasePreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

// Waits for learner actions: each target names an identifier and the value it must reach (a text, or a
// predicate on a number). Values arrive through UpdateTarget; the job raises JobFinished every time all
// targets hold at once, in Execute or in UpdateTarget, whether or not it has started.
class InteractJob : public BasePreemptableJob {
public:
    using Predicate = std::function<bool(float)>;

    InteractJob(SimContext* context, std::string info)
        : BasePreemptableJob(context), additionalInfo(std::move(info)) {}

    // An identifier can be a target once, of either kind; a second time fails with an argument error and
    // changes nothing.
    void AddTarget(const std::string& id, const std::string& target);
    void AddTarget(const std::string& id, Predicate predicate);
    void Execute() override;
    // A value for an identifier that is no target is ignored. An empty std::any is an absent value.
    void UpdateTarget(const std::string& id, const std::any& value);
    bool CheckTargetValues() const;
    // The identifiers of the text targets, in the order added.
    std::vector<std::string> Interactables() const;
    // Whether the first text target holds; the job must have one.
    bool IsEqual() const;

    const std::string& Info() const { return additionalInfo; }
    bool Trace = false;

    // The text form of a value: texts as they are, booleans "True"/"False", numbers in their shortest form.
    static std::string ValueText(const std::any& value);

private:
    struct State {
        std::string id;
        std::any value;
    };
    bool IsTarget(const std::string& id) const;
    State* StateOf(const std::string& id);
    const State* StateOf(const std::string& id) const;
    bool Holds(const std::string& id, const std::string& target) const;
    bool Holds(const std::string& id, const Predicate& predicate) const;
    void TraceLine(const std::string& line) const;

    std::vector<std::pair<std::string, std::string>> InteractableTargets;
    std::vector<std::pair<std::string, Predicate>> InteractablePredicateTargets;
    std::vector<State> currentInteractableState;
    std::string additionalInfo;
};

}  // namespace Zyvo::Simulator::Engine
