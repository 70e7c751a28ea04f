#pragma once

#include <memory>
#include <string>

#include "simulation/flow/ILoad.hpp"
#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {
class SimEngineTimer;
}

namespace Zyvo::Simulator::MovementContoller {

// Finishes when a load (a given one, or any) is at a control point, or when the optional time-out runs out.
class WaitForLoadAtPoint : public virtual Engine::IJob {
public:
    WaitForLoadAtPoint(Engine::SimContext* context, std::shared_ptr<Load::ILoad> load,
                       std::shared_ptr<Model::LoadControlPoint> point);
    WaitForLoadAtPoint(Engine::SimContext* context, std::shared_ptr<Model::LoadControlPoint> point);
    ~WaitForLoadAtPoint() override;

    // 0 or less: no limit.
    float MaxWaitingTime() const { return maxwaittime; }
    void SetMaxWaitingTime(float value) { maxwaittime = value; }
    Engine::SimContext* Context() const { return _context; }
    void SetContext(Engine::SimContext* context) { _context = context; }

    void Execute() override;
    virtual void Finish();
    void Dispose() override;
    std::string ToString() const override;

private:
    bool Awaited() const;
    void Entered();
    void TimedOut();

    std::shared_ptr<Model::LoadControlPoint> _loaddest;
    std::shared_ptr<Load::ILoad> _load;
    float maxwaittime = -1;
    std::shared_ptr<Engine::SimEngineTimer> timer;
    Engine::SimContext* _context;
    // The point stays watched until disposal; a later entry must not finish the job again.
    bool _finished = false;
};

}  // namespace Zyvo::Simulator::MovementContoller
