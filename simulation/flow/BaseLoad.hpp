#pragma once

#include <memory>
#include <string>

#include "simulation/flow/ILoad.hpp"
#include "simulation/flow/ILoadControlPoint.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/kernel/SimWorldObject.hpp"

namespace Zyvo::Simulator::Load {

// A box or pallet: created stopped, outside any control point. Must be owned by a std::shared_ptr, since
// its control points and paths hand it on by shared reference.
class BaseLoad : public Model::SimWorldObject, public ILoad {
public:
    explicit BaseLoad(Engine::SimContext* context);
    BaseLoad(Engine::SimContext* context, std::string id);

    // A load with the default name whose LoadType is set afterwards.
    static std::shared_ptr<BaseLoad> Create(Engine::SimContext* context, const std::string& loadType);

    Mathematics::Vector3 Position() const override { return SimWorldObject::Position(); }
    void SetPosition(const Mathematics::Vector3& position) override { SimWorldObject::SetPosition(position); }

    double Length() const override { return _length; }
    void SetLength(double value) override;
    double Width() const override { return _width; }
    void SetWidth(double value) override;
    double Height() const override { return _height; }
    void SetHeight(double value) override;
    double Volume() const override { return _volume; }
    void SetVolume(double value) override { _volume = value; }

    std::shared_ptr<Engine::IJob> CurrentJob() const override { return _currentjob; }
    void SetCurrentJob(std::shared_ptr<Engine::IJob> job) override { _currentjob = std::move(job); }

    std::shared_ptr<ILoadControlPoint> CurrentLoadControlPoint() const override {
        return _controlpoint.lock();
    }
    void SetCurrentLoadControlPoint(const std::shared_ptr<ILoadControlPoint>& point) override;
    std::shared_ptr<MovementPathInfo> CurrentPathInfo() const override { return _currentpathinfo; }
    void SetCurrentPathInfo(std::shared_ptr<MovementPathInfo> info) override;

    void Release() override;
    void Stop() override;
    void Queue(const std::shared_ptr<ILoad>& loadinfront) override;
    bool Stopped() const override { return _stopped; }
    bool Blocked() const override { return _blocked; }
    void SetBlocked(bool value) override;
    bool Queuing() const override { return _queuing; }
    virtual void SetQueuing(bool value);
    bool Disposing() const override { return _disposing; }
    bool Disposed() const override { return SimEntity::Disposed(); }
    void Dispose() override;
    bool Visible() const override { return _visible; }
    void SetVisible(bool value) override { _visible = value; }
    Zyvo::Event<Model::SimEntity&>& OnDisposingEvent() override { return OnDisposing; }

    // The head of this load's queue while it queues; null otherwise.
    std::shared_ptr<ILoad> GetFrontQueueLoad() const;
    std::string Diagnostics() override;
    // LoadType and SimID when a type is set, else the qualified class name.
    std::string ToString() const override;

    const std::string& LoadType() const { return _loadType; }
    void SetLoadType(std::string loadType) { _loadType = std::move(loadType); }

protected:
    virtual void StartQueuing();
    virtual void EndQueuing();
    // This load by shared reference; fails when it is not owned by one.
    std::shared_ptr<ILoad> Self();

private:
    bool _stopped = true;
    bool _blocked = false;
    bool _disposing = false;
    std::weak_ptr<ILoadControlPoint> _controlpoint;
    std::shared_ptr<Engine::IJob> _currentjob;
    bool _queuing = false;
    double _height = 0;
    double _width = 0;
    double _length = 0;
    double _volume = 0;
    std::shared_ptr<MovementPathInfo> _currentpathinfo;
    bool _visible = false;
    std::string _loadType;
};

}  // namespace Zyvo::Simulator::Load
