#pragma once

#include <memory>
#include <vector>

#include "core/Event.hpp"
#include "simulation/flow/IControlPoint.hpp"
#include "simulation/flow/ILoad.hpp"
#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::PathMovement {
class PathControlPoint;
}

namespace Zyvo::Simulator::Model {

class IPathConnector;

// A conveyor path segment: loads enter at its start, travel at its speed and leave at its end.
class IPathSegment : public virtual ISimEntity, public IAccepter<Load::ILoad> {
public:
    using PathControlPointPtr = std::shared_ptr<PathMovement::PathControlPoint>;

    virtual std::vector<PathControlPointPtr> ControlPoints() = 0;
    virtual std::vector<std::shared_ptr<Load::ILoad>> Loads() const = 0;
    virtual std::shared_ptr<IPathConnector> In() const = 0;
    virtual void SetIn(std::shared_ptr<IPathConnector> connector) = 0;
    virtual std::shared_ptr<IPathConnector> Out() const = 0;
    virtual void SetOut(std::shared_ptr<IPathConnector> connector) = 0;
    virtual double Spacing() const = 0;
    virtual void SetSpacing(double value) = 0;
    virtual double Length() const = 0;
    virtual void SetLength(double value) = 0;
    virtual double DynamicPreference() const = 0;
    virtual double Speed() const = 0;
    virtual void SetSpeed(double value) = 0;
    virtual void InsertLoad(const std::shared_ptr<Load::ILoad>& newload) = 0;
    virtual void InsertLoadAtActionPoint(const std::shared_ptr<Load::ILoad>& newload,
                                         const PathControlPointPtr& pcp) = 0;
    virtual void AddControlPoint(const PathControlPointPtr& pcp) = 0;
    virtual void RemoveControlPoint(const PathControlPointPtr& pcp) = 0;
    virtual PathControlPointPtr GetNextControlPoint(double distance) = 0;
    virtual PathControlPointPtr GetPreviousControlPoint(double distance) = 0;
    virtual void UpdateControlPoints() = 0;
    virtual void Transfer(IPathConnector& pathConnector, const std::shared_ptr<Load::ILoad>& load) = 0;
    // The load is in the path's load list.
    virtual bool ContainsLoad(const std::shared_ptr<Load::ILoad>& load) const = 0;
    // A registered point changed its distance: the path files it under the new one.
    virtual void ControlPointMoved(PathMovement::PathControlPoint& pcp, double previousDistance) = 0;

    // (the path, the point)
    Zyvo::Event<IPathSegment&, const PathControlPointPtr&> OnControlPointAdded;
    Zyvo::Event<IPathSegment&, const PathControlPointPtr&> OnControlPointRemoved;
};

}  // namespace Zyvo::Simulator::Model
