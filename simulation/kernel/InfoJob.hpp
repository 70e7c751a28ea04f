#pragma once

#include <memory>
#include <string>

#include "simulation/kernel/IPreemptableJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;
class SimEngineTimer;

// Carries a text and a title for the flow to show; finishes after its delay (at once without one).
class InfoJob : public IPreemptableJob {
public:
    InfoJob(std::string message, SimContext* context, std::string title, double delay);
    ~InfoJob() override;

    const std::string& Message() const { return _message; }
    const std::string& Title() const { return _title; }
    void Execute() override;
    void Preempt() override;
    virtual void DelayElapsed();
    void Dispose() override;
    std::string ToString() const override { return "Infojob  " + _message; }

private:
    std::string _message;
    std::string _title;
    std::shared_ptr<SimEngineTimer> _timer;
    double _delay = 0;
};

}  // namespace Zyvo::Simulator::Engine
