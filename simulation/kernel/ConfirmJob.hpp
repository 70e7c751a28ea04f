#pragma once

#include <string>
#include <vector>

#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

// Waits until somebody answers it with Confirm.
class ConfirmJob : public IPreemptableJob {
public:
    ConfirmJob(std::string id, std::string info) : _additionalInfo(std::move(info)), _id(std::move(id)) {}

    const std::string& Info() const { return _additionalInfo; }
    const std::string& ID() const { return _id; }
    void Execute() override { JobStarted.Raise(*this); }
    // Every call finishes the job again.
    void Confirm(bool value);
    void Preempt() override;
    // The answer; an invalid-operation error until the job is confirmed.
    bool ConfirmationValue() const;
    // Drops every handler of the job's notifications.
    void Dispose() override;

private:
    std::vector<std::string> interactablesId;
    std::string _additionalInfo;
    std::string _id;
    bool _confirmed = false;
    bool _value = false;
};

}  // namespace Zyvo::Simulator::Engine
