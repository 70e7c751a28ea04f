#pragma once

#include <memory>
#include <string>

#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/ILoadGenerator.hpp"
#include "simulation/kernel/IDistribution.hpp"

namespace Zyvo::Simulator::Model {
class ISimModel;
}

namespace Zyvo::Simulator::Load {

// Injects loads into a model at random inter-arrival times: one arrival pending at a time, the first one
// inter-arrival time after Start. A generator owned by a std::shared_ptr may go away with an arrival
// pending; one that is not must outlive its arrivals.
class BaseLoadGenerator : public ILoadGenerator<BaseLoad>,
                          public std::enable_shared_from_this<BaseLoadGenerator> {
public:
    using Distribution = std::shared_ptr<Zyvo::Util::Distributions::IDistribution<double>>;

    explicit BaseLoadGenerator(Engine::SimContext* context);
    BaseLoadGenerator(Engine::SimContext* context, const std::string& loadtype);

    void Start() override;
    void Stop() override;
    void Reset() override { _generatedCount = 0; }
    void ScheduleNextLoadCreation() override;
    std::shared_ptr<BaseLoad> Generate() override;

    std::shared_ptr<Model::LoadControlPoint> FeedControlPoint() const override { return _source; }
    void SetFeedControlPoint(std::shared_ptr<Model::LoadControlPoint> point) override {
        _source = std::move(point);
    }
    virtual const std::string& LoadType() const { return _loadType; }
    virtual void SetLoadType(const std::string& loadType) { _loadType = loadType; }
    const Distribution& InterArrivalTime() const { return _distribution; }
    void SetInterArrivalTime(Distribution distribution) { _distribution = std::move(distribution); }
    virtual const Distribution& LengthDistribution() const { return _lengthdistribution; }
    virtual void SetLengthDistribution(Distribution d) { _lengthdistribution = std::move(d); }
    virtual const Distribution& WidthDistribution() const { return _widthdistribution; }
    virtual void SetWidthDistribution(Distribution d) { _widthdistribution = std::move(d); }
    virtual const Distribution& HeightDistribution() const { return _heightdistribution; }
    virtual void SetHeightDistribution(Distribution d) { _heightdistribution = std::move(d); }
    int MaximumNumberOfLoads() const override { return _maximumNumberOfLoads; }
    void SetMaximumNumberOfLoads(int value) override { _maximumNumberOfLoads = value; }
    bool Started() const { return _started; }
    int GeneratedCount() const { return _generatedCount; }

protected:
    // Makes, registers and delivers one load, then schedules the next arrival.
    virtual void Arrive();

    Engine::SimContext* _ctxt;
    Distribution _distribution;
    bool _started = false;
    std::shared_ptr<Model::LoadControlPoint> _source;
    Model::ISimModel* _model;
    int _generatedCount = 0;
    Distribution _lengthdistribution;
    Distribution _widthdistribution;
    Distribution _heightdistribution;
    std::string _loadType;
    int _maximumNumberOfLoads = 0;
};

}  // namespace Zyvo::Simulator::Load
