#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/IPathConnector.hpp"
#include "simulation/flow/IPathSegment.hpp"
#include "simulation/flow/LoadControlPoint.hpp"

namespace Zyvo::Simulator::PathMovement {

using Load::ILoad;

// Hands loads from the end of one path to the start of the next. It admits any number of successive
// loads unless the model adds filters, and holds every load it took until the next path admits it: a load
// taken while another is still in transit does not push the earlier one out. CurrentLoad is the oldest of
// them. It refers to its paths weakly: the paths own their connectors.
class BasePathConnector : public Model::LoadControlPoint, public Model::IPathConnector {
public:
    BasePathConnector(Engine::SimContext* context, std::string id,
                      const std::shared_ptr<Model::IPathSegment>& insegm,
                      const std::shared_ptr<Model::IPathSegment>& outsegm);
    ~BasePathConnector() override;

    void Accepts(const std::shared_ptr<ILoad>& load) override;
    void InsertLoad(const std::shared_ptr<ILoad>& newload) override;
    // Lets go of a load in transit (raising the leave events once); false for a load it does not hold.
    bool RemoveLoad(const std::shared_ptr<ILoad>& load) override;
    // Lets go of the oldest load in transit.
    bool ReleaseLoad() override;
    void EnteringLoad(const std::shared_ptr<ILoad>& load) override;
    void LeavingLoad(const std::shared_ptr<ILoad>& load) override;

    std::shared_ptr<Model::IPathSegment> InSegment() const override { return _insegment.lock(); }
    void SetInSegment(const std::shared_ptr<Model::IPathSegment>& segment) override { _insegment = segment; }
    std::shared_ptr<Model::IPathSegment> OutSegment() const override { return _outsegment.lock(); }
    void SetOutSegment(const std::shared_ptr<Model::IPathSegment>& segment) override {
        _outsegment = segment;
    }
    void Transfer(const std::shared_ptr<ILoad>& load, double newdist) override;

    // The loads taken and not yet admitted by the next path, oldest first.
    const std::vector<std::shared_ptr<ILoad>>& LoadsInTransit() const { return _transit; }
    bool Holds(const std::shared_ptr<ILoad>& load) const;

protected:
    void ld_OnDisposing(ILoad* load) override;

private:
    std::weak_ptr<Model::IPathSegment> _insegment;
    std::weak_ptr<Model::IPathSegment> _outsegment;
    std::vector<std::shared_ptr<ILoad>> _transit;
};

}  // namespace Zyvo::Simulator::PathMovement
