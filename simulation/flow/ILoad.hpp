#pragma once

#include <memory>
#include <string>

#include "core/Event.hpp"
#include "simulation/kernel/IBoundingBox.hpp"
#include "simulation/kernel/IExecutesJob.hpp"
#include "simulation/kernel/ILoad.hpp"
#include "simulation/kernel/SimEntity.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Load {

class ILoadControlPoint;
class MovementPathInfo;
class ILoad;

// The control point that held a load when it was released, or null.
struct LoadReleasedEventArgs {
    std::shared_ptr<ILoadControlPoint> ControlPoint;
};

// A unit of material. It is filed in the model's load registry through the kernel's marker interface.
// Loads are shared (std::shared_ptr): points and paths hand them on by shared reference.
class ILoad : public virtual Model::ILoad, public Model::IBoundingBox, public Engine::IExecutesJob {
public:
    virtual Mathematics::Vector3 Position() const = 0;
    virtual void SetPosition(const Mathematics::Vector3& position) = 0;

    virtual std::shared_ptr<ILoadControlPoint> CurrentLoadControlPoint() const = 0;
    virtual void SetCurrentLoadControlPoint(const std::shared_ptr<ILoadControlPoint>& point) = 0;
    virtual std::shared_ptr<MovementPathInfo> CurrentPathInfo() const = 0;
    virtual void SetCurrentPathInfo(std::shared_ptr<MovementPathInfo> info) = 0;
    virtual void Release() = 0;
    virtual void Stop() = 0;
    virtual void Queue(const std::shared_ptr<ILoad>& loadinfront) = 0;
    virtual bool Stopped() const = 0;
    virtual bool Blocked() const = 0;
    virtual void SetBlocked(bool value) = 0;
    virtual bool Queuing() const = 0;
    virtual bool Disposing() const = 0;
    virtual bool Disposed() const = 0;
    virtual void Dispose() = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual std::string Diagnostics() = 0;
    virtual std::string ToString() const = 0;
    // The entity's disposal event (raised once, after the load let go of its control point).
    virtual Zyvo::Event<Model::SimEntity&>& OnDisposingEvent() = 0;

    Zyvo::Event<ILoad&, const LoadReleasedEventArgs&> OnReleased;
    Zyvo::Event<ILoad&> OnStopped;
    Zyvo::Event<ILoad&> OnQueuing;
    Zyvo::Event<ILoad&> OnEndQueuing;
    Zyvo::Event<ILoad&> OnBlockedChanged;
};

}  // namespace Zyvo::Simulator::Load
