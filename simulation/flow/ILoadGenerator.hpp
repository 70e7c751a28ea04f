/*
 * Declares the contract for a source that creates loads of type T and feeds them into a control
 * point. It holds just the factory pointer and the two events; timing, limits and the feed point
 * are left to the implementing class.
 */
#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/flow/ILoadFactory.hpp"

namespace Zyvo::Simulator::Model {
class LoadControlPoint;
}

namespace Zyvo::Simulator::Load {

// LoadCreator yields ILoad pointers while Generate returns T, so an implementation with a narrower
// T has to convert.
template <class T>
class ILoadGenerator {
public:
    virtual ~ILoadGenerator() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    virtual void ScheduleNextLoadCreation() = 0;
    virtual int MaximumNumberOfLoads() const = 0;
    virtual void SetMaximumNumberOfLoads(int value) = 0;
    virtual std::shared_ptr<Model::LoadControlPoint> FeedControlPoint() const = 0;
    virtual void SetFeedControlPoint(std::shared_ptr<Model::LoadControlPoint> point) = 0;
    virtual std::shared_ptr<T> Generate() = 0;

    std::shared_ptr<ILoadFactory> LoadCreator;

    // (the generator, the new load)
    Zyvo::Event<ILoadGenerator&, const std::shared_ptr<T>&> OnLoadCreated;
    Zyvo::Event<ILoadGenerator&> OnGenerationStopped;
};

}  // namespace Zyvo::Simulator::Load
