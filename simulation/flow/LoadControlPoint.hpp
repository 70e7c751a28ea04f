#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/ILoadControlPoint.hpp"
#include "simulation/kernel/SimWorldObject.hpp"

namespace Zyvo::Simulator::Model {

// A place where one load at a time stops, passes or waits. Refused loads wait, oldest first, and the point
// looks at them again whenever it lets a load go. Must be owned by a std::shared_ptr: loads refer back
// to the point that holds them.
class LoadControlPoint : public SimWorldObject,
                         public virtual Load::ILoadControlPoint,
                         public IWaitingForAcceptance {
public:
    using Filter = IAccepter<Load::ILoad>::Filter;

    explicit LoadControlPoint(Engine::SimContext* context);
    LoadControlPoint(Engine::SimContext* context, std::string id);
    ~LoadControlPoint() override;

    Mathematics::Vector3 Position() const override { return SimWorldObject::Position(); }

    virtual void Reset();
    void Accepts(const std::shared_ptr<Load::ILoad>& load) override;
    virtual void PositionLoad(const std::shared_ptr<Load::ILoad>& load);
    bool WillAccept(const std::shared_ptr<Load::ILoad>& load) override;
    virtual bool FilterOccupied(const std::shared_ptr<Load::ILoad>& load);
    virtual void EvaluateWaitingLoads();
    virtual bool RemoveWaitingLoad(const std::shared_ptr<Load::ILoad>& load);
    virtual bool IsLoadWaiting(const std::shared_ptr<Load::ILoad>& load) const;
    bool RemoveLoad(const std::shared_ptr<Load::ILoad>& load) override;
    virtual bool ReleaseLoad();
    void InsertLoad(const std::shared_ptr<Load::ILoad>& newload) override;
    virtual void WaitingToEnter(const std::shared_ptr<Load::ILoad>& load);
    virtual void EnteringLoad(const std::shared_ptr<Load::ILoad>& load);
    virtual void LeavingLoad(const std::shared_ptr<Load::ILoad>& load);

    std::shared_ptr<Load::ILoad> CurrentLoad() const override { return _currentload; }
    LoadAlignment Alignment() const override { return _alignment; }
    void SetAlignment(LoadAlignment alignment) override { _alignment = alignment; }
    bool StopLoad() const override { return _stopLoad; }
    void SetStopLoad(bool value) override { _stopLoad = value; }
    virtual bool UpdateLoadPositioning() const { return _updateLoadPositioning; }
    virtual void SetUpdateLoadPositioning(bool value) { _updateLoadPositioning = value; }
    virtual bool Ignore() const { return _ignore; }
    virtual void SetIgnore(bool value) { _ignore = value; }
    int NumberOfWaitingOnAcceptance() const override { return static_cast<int>(_waitingloads.size()); }
    // The refused loads, oldest first.
    const std::vector<std::shared_ptr<Load::ILoad>>& WaitingLoads() const { return _waitingloads; }
    std::vector<Filter>& AcceptanceFilters() override { return _acceptancefilters; }
    std::string ToString() const override;

protected:
    // Takes a load that left the waiting list, as Accepts takes one.
    virtual void AdmitWaiting(const std::shared_ptr<Load::ILoad>& load);
    // Fails before the load is taken when the alignment has no placement.
    void CheckPlacement() const;
    std::shared_ptr<Load::ILoadControlPoint> Self();
    void WatchDisposal(const std::shared_ptr<Load::ILoad>& load);
    // Clears the load's current control point while it is still this one; a load that already moved on to
    // another point stays with it.
    void Detach(const std::shared_ptr<Load::ILoad>& load);
    void UnwatchDisposal(const std::shared_ptr<Load::ILoad>& load);
    virtual void ld_OnDisposing(Load::ILoad* load);

    std::shared_ptr<Load::ILoad> _currentload;
    LoadAlignment _alignment = LoadAlignment::CENTER;
    std::vector<Filter> _acceptancefilters;
    std::vector<std::shared_ptr<Load::ILoad>> _waitingloads;
    bool _stopLoad = false;
    bool _updateLoadPositioning = false;
    bool _ignore = false;

private:
    void Init();
};

}  // namespace Zyvo::Simulator::Model
