#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/ILoadControlPoint.hpp"

namespace Zyvo::Simulator::Model {

class IPathSegment;

// Joins the end of one path to the start of the next.
class IPathConnector : public virtual Load::ILoadControlPoint {
public:
    virtual std::shared_ptr<IPathSegment> InSegment() const = 0;
    virtual void SetInSegment(const std::shared_ptr<IPathSegment>& segment) = 0;
    virtual std::shared_ptr<IPathSegment> OutSegment() const = 0;
    virtual void SetOutSegment(const std::shared_ptr<IPathSegment>& segment) = 0;
    virtual void Transfer(const std::shared_ptr<Load::ILoad>& load, double newdist) = 0;

    // (the connector, the load)
    Zyvo::Event<IPathConnector&, const std::shared_ptr<Load::ILoad>&> OnArrivingIn;
    Zyvo::Event<IPathConnector&, const std::shared_ptr<Load::ILoad>&> OnLeavingOut;
};

}  // namespace Zyvo::Simulator::Model
