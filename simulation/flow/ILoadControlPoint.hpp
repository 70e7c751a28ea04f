#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/IControlPoint.hpp"
#include "simulation/flow/ILoad.hpp"
#include "simulation/kernel/ILoadControlPoint.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Load {

using IAcceptLoad = Model::IAccepter<ILoad>;

// A point that admits, stops, positions and releases loads. It is filed in the model's control-point
// registry through the kernel's marker interface. Points are shared (std::shared_ptr).
class ILoadControlPoint : public virtual Model::ILoadControlPoint, public IAcceptLoad {
public:
    virtual Mathematics::Vector3 Position() const = 0;
    virtual std::shared_ptr<ILoad> CurrentLoad() const = 0;
    virtual bool RemoveLoad(const std::shared_ptr<ILoad>& load) = 0;
    virtual void InsertLoad(const std::shared_ptr<ILoad>& load) = 0;
    virtual Model::LoadAlignment Alignment() const = 0;
    virtual void SetAlignment(Model::LoadAlignment alignment) = 0;
    virtual bool StopLoad() const = 0;
    virtual void SetStopLoad(bool value) = 0;
    // The text of the point in diagnostics.
    virtual std::string ToString() const = 0;

    // (the point, the load)
    Zyvo::Event<ILoadControlPoint&, const std::shared_ptr<ILoad>&> OnEnter;
    Zyvo::Event<ILoadControlPoint&, const std::shared_ptr<ILoad>&> OnLeave;
    Zyvo::Event<ILoadControlPoint&, const std::shared_ptr<ILoad>&> OnWaitingToEnter;
};

}  // namespace Zyvo::Simulator::Load
