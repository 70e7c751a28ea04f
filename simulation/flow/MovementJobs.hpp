#pragma once

#include <memory>
#include <string>

#include "simulation/flow/IXYMovementController.hpp"
#include "simulation/flow/SimpleFloatMovementController.hpp"
#include "simulation/kernel/IJob.hpp"
#include "simulation/kernel/Vector2.hpp"

namespace Zyvo::Simulator::MovementController {

// Enables the controller on a destination and finishes once the controller's own arrival test holds.
class LinearMovementJob : public virtual Engine::IJob {
public:
    LinearMovementJob(float destination, std::shared_ptr<SimpleFloatMovementController> controller)
        : _destination(destination), _controller(std::move(controller)) {}
    ~LinearMovementJob() override { LinearMovementJob::Dispose(); }

    const std::shared_ptr<SimpleFloatMovementController>& Controller() const { return _controller; }
    virtual void Start() { JobStarted.Raise(*this); }
    virtual void Finish() { JobFinished.Raise(*this); }
    void Execute() override;
    virtual void _controller_DestinationReached(SimpleMovementController<float>& sender);
    void Dispose() override;
    std::string ToString() const override;

private:
    float _destination;
    std::shared_ptr<SimpleFloatMovementController> _controller;
};

// Sets a destination and finishes on the controller's next arrival, whichever destination it was for.
// It does not enable the controller.
class SimpleMovementJob : public virtual Engine::IJob {
public:
    SimpleMovementJob(std::shared_ptr<SimpleFloatMovementController> controller, float destination)
        : movementcontroller(std::move(controller)), destination(destination) {}
    ~SimpleMovementJob() override { SimpleMovementJob::Dispose(); }

    void Execute() override;
    void Dispose() override;

private:
    std::shared_ptr<SimpleFloatMovementController> movementcontroller;
    float destination;
};

// Sets a destination of a two-axis controller and finishes on its arrival, also one reported while the
// destination is being set.
class XYMovementJob : public virtual Engine::IJob {
public:
    XYMovementJob(std::shared_ptr<IXYMovementController> controller, Mathematics::Vector2 destination)
        : movementcontroller(std::move(controller)), destination(destination) {}
    ~XYMovementJob() override { XYMovementJob::Dispose(); }

    void Execute() override;
    void Dispose() override;

private:
    std::shared_ptr<IXYMovementController> movementcontroller;
    Mathematics::Vector2 destination;
};

}  // namespace Zyvo::Simulator::MovementController
