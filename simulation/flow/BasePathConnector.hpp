#pragma once

#include <memory>
#include <string>

#include "simulation/flow/IPathConnector.hpp"
#include "simulation/flow/IPathSegment.hpp"
#include "simulation/flow/LoadControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

using Load::ILoad;

// Hands loads from the end of one path to the start of the next. It admits any number of successive
// loads unless the model adds filters. It refers to its paths weakly: the paths own their connectors.
class BasePathConnector : public Model::LoadControlPoint, public Model::IPathConnector {
public:
    BasePathConnector(Engine::SimContext* context, std::string id, const std::shared_ptr<Model::IPathSegment>& insegm,
                      const std::shared_ptr<Model::IPathSegment>& outsegm);

    void Accepts(const std::shared_ptr<ILoad>& load) override;
    void EnteringLoad(const std::shared_ptr<ILoad>& load) override;
    void LeavingLoad(const std::shared_ptr<ILoad>& load) override;

    std::shared_ptr<Model::IPathSegment> InSegment() const override { return _insegment.lock(); }
    void SetInSegment(const std::shared_ptr<Model::IPathSegment>& segment) override { _insegment = segment; }
    std::shared_ptr<Model::IPathSegment> OutSegment() const override { return _outsegment.lock(); }
    void SetOutSegment(const std::shared_ptr<Model::IPathSegment>& segment) override { _outsegment = segment; }
    void Transfer(const std::shared_ptr<ILoad>& load, double newdist) override;

private:
    std::weak_ptr<Model::IPathSegment> _insegment;
    std::weak_ptr<Model::IPathSegment> _outsegment;
};

}  // namespace Zyvo::Simulator::PathMovement
