#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "simulation/flow/IPathConnector.hpp"
#include "simulation/flow/IPathSegment.hpp"
#include "simulation/flow/PathControlPoint.hpp"
#include "simulation/flow/SkipList.hpp"
#include "simulation/flow/detail/PathControlPointComparers.hpp"
#include "simulation/kernel/SimWorldObject.hpp"

namespace Zyvo::Simulator::Engine {
class IJob;
}

namespace Zyvo::Simulator::PathMovement {

// A one-dimensional conveyor segment. It does not tick: for each load it computes the next thing that can
// happen and schedules one kernel event; a newer event of a load supersedes its older one (except a
// trailing-edge event, which only a release computes). Loads are kept front first. A load that passes the
// end is handed to the connector it was offered to there, or waits at the end while that connector refuses
// it; loads refused at the entrance are offered again as soon as the spacing lets them in. Should be owned
// by a std::shared_ptr so that connectors and pending events can refer to it safely.
class MovementPath : public Model::SimWorldObject,
                     public Model::IPathSegment,
                     public Model::IWaitingForAcceptance {
public:
    using LoadPtr = std::shared_ptr<ILoad>;
    using Filter = Model::IAccepter<ILoad>::Filter;
    using Tuple = PathControlPointTuple<PathControlPoint>;

    static constexpr double _distancetolerance = 0.001;
    static constexpr int CP = 1;
    static constexpr int SPACING = 2;
    static constexpr int QUEUEING = 3;
    static constexpr int LEAVE = 4;
    static constexpr int CPLE = 5;
    static constexpr int MOVINGSPACE = 6;
    static constexpr int CPTE = 7;

    MovementPath(Engine::SimContext* context, double length);
    MovementPath(Engine::SimContext* context, std::string id, double length);
    ~MovementPath() override;

    virtual void Reset();
    virtual bool IsLoadInRange(const LoadPtr& ld, double min, double max) const;
    virtual bool IsLoadOutRange(const LoadPtr& ld, double min, double max) const;
    virtual void Start();
    virtual void Stop();
    bool Stopped() const { return _stopped; }

    void Accepts(const LoadPtr& load) override;
    bool WillAccept(const LoadPtr& load) override;
    void InsertLoad(const LoadPtr& newload) override;
    void InsertLoadAtActionPoint(const LoadPtr& newload, const PathControlPointPtr& pcp) override;
    virtual void AcceptLoadOnPath(const LoadPtr& ld);
    virtual void InsertLoadAtDistance(const LoadPtr& ld, double distance);
    virtual void RemoveLoadFromPath(const LoadPtr& ld);
    virtual LoadPtr RemoveFirstLoad();
    void Transfer(Model::IPathConnector& pc, const LoadPtr& load) override;
    virtual void EvaluateWaitingLoads();

    // Time queries: 0 when nothing lies ahead.
    virtual double GetTime2NextControlPoint(const LoadPtr& ld);
    virtual double GetTime2ControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp);
    virtual double GetTime2LeadingEdgeControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp);
    virtual double GetTime2TrailingEdgeControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp);
    virtual double GetTimeToApproachStoppedLoad(const LoadPtr& ld);
    virtual double GetTimeToApproachQueueInFront(const LoadPtr& ld);
    virtual double GetTime2SpacingAvailable(const LoadPtr& ld, const LoadPtr& waitingLoad);
    virtual double GetGapBetweenLoads(const LoadPtr& front, const LoadPtr& trailing) const;

    virtual void ScheduleNextUpdateEvent() {}
    virtual void ScheduleNextUpdateEventForLoad(const LoadPtr& ld);
    virtual void ScheduleNextUpdateEventForReleasedLoad(const LoadPtr& ld,
                                                        const std::shared_ptr<Load::ILoadControlPoint>& cp);
    // Offers the waiting loads again when the last load has moved far enough for this one to pass the
    // spacing filter; one retry is pending at a time.
    virtual void ScheduleNextUpdateEventForWaitingLoad(const LoadPtr& load);
    virtual void UpdateLoadOnPath(const LoadPtr& ld, int reason, const PathControlPointPtr& expectedPoint);
    virtual void UpdateAllLoadsPos();
    virtual void UpdateAllLoadsPosExcept(const LoadPtr& skip);
    virtual void CheckTransfers() {}
    virtual LoadPtr GetLoadInFront(const LoadPtr& ld) const;
    virtual LoadPtr GetLoadInBack(const LoadPtr& ld) const;
    virtual void CheckQueuing(const LoadPtr& trailing);
    virtual void QueueLoad(const LoadPtr& front, const LoadPtr& trailing);
    virtual void StopLoad(const LoadPtr& ld);
    virtual void ScheduleReleaseLoad(const LoadPtr& ld, const PathControlPointPtr& cp);
    virtual void CheckReleaseLoad(const LoadPtr& ld, const PathControlPointPtr& cp);
    virtual void CheckDeleteReleaseLoad(const LoadPtr& ld);
    virtual void SelectNextPath(const LoadPtr& load);
    virtual double GetOccupyingLengthOnPath(const LoadPtr& ld) const { return ld->Length() / 2; }
    virtual void UpdateAvailableSpaceOnEnter();
    virtual bool FilterAvailableSpacing(const LoadPtr& load);
    virtual bool FilterCapacityAvailable(const LoadPtr& load);
    virtual bool FilterInPointAvailable(const LoadPtr& load);
    virtual double GetDistanceOfLoadCenter(const LoadPtr& ld) const;

    void AddControlPoint(const PathControlPointPtr& pcp) override;
    void RemoveControlPoint(const PathControlPointPtr& pcp) override;
    void UpdateControlPoints() override;
    PathControlPointPtr GetNextControlPoint(double distance) override;
    virtual PathControlPointPtr GetNextLeadingEdgeControlPoint(double distance);
    virtual PathControlPointPtr GetNextTrailingEdgeControlPoint(double distance);
    virtual PathControlPointPtr GetNextControlPoint(const PathControlPointPtr& pcp);
    PathControlPointPtr GetPreviousControlPoint(double distance) override;
    virtual PathControlPointPtr GetPreviousControlPoint(const PathControlPointPtr& pcp);
    void ControlPointMoved(PathControlPoint& pcp, double previousDistance) override;
    bool ContainsLoad(const LoadPtr& load) const override { return _loadset.contains(load.get()); }

    virtual void EnteringLoad(const LoadPtr& load) { OnEnter.Raise(*this, load); }
    virtual void LeavingLoad(const LoadPtr& load) { OnLeave.Raise(*this, load); }

    std::vector<PathControlPointPtr> ControlPoints() override;
    std::vector<PathControlPointPtr> LeadingEdgeControlPoints();
    std::vector<PathControlPointPtr> TrailingEdgeControlPoints();
    std::vector<LoadPtr> Loads() const override;

    const PathControlPointPtr& InPoint() const { return _inPoint; }
    const PathControlPointPtr& OutPoint() const { return _outPoint; }
    std::shared_ptr<Model::IPathConnector> In() const override { return _in; }
    void SetIn(std::shared_ptr<Model::IPathConnector> connector) override { _in = std::move(connector); }
    std::shared_ptr<Model::IPathConnector> Out() const override { return _out; }
    void SetOut(std::shared_ptr<Model::IPathConnector> connector) override { _out = std::move(connector); }
    double Spacing() const override { return _spacing; }
    void SetSpacing(double value) override { _spacing = value; }
    bool Accumulating() const { return _accumulating; }
    void SetAccumulating(bool value) { _accumulating = value; }
    double Length() const override { return _length; }
    void SetLength(double value) override;
    double Speed() const override { return _speed; }
    // Raises OnSpeedChanged with the previous speed; positions are not advanced first.
    void SetSpeed(double value) override;
    double DynamicPreference() const override { return _dynamicPreferenceWeigth; }
    std::vector<Filter>& AcceptanceFilters() override { return _acceptancefilters; }
    std::int32_t Capacity() const { return _capacity; }
    void SetCapacity(std::int32_t value);
    std::int32_t UsedCapacity() const { return _usedcapacity; }
    std::int32_t RemainingCapacity() const { return _remainingcapacity; }
    double AvailableSpaceOnEnter() const { return _availableSpaceOnEnter; }
    int NumberOfWaitingOnAcceptance() const override { return static_cast<int>(_waitingloads.size()); }
    double NextScheduledUpdate() const { return _nextscheduledUpdate; }

    Zyvo::Event<MovementPath&, const LoadPtr&> OnEnter;
    Zyvo::Event<MovementPath&, const LoadPtr&> OnLeave;
    Zyvo::Event<MovementPath&> OnCapacityChanged;
    Zyvo::Event<MovementPath&> OnUpdated;
    // The previous speed.
    Zyvo::Event<MovementPath&, double> OnSpeedChanged;

protected:
    struct LoadEntry {
        std::list<LoadPtr>::iterator node;
        // Capacity units taken at admission, given back once when the load leaves.
        std::int32_t units = 0;
        // Stamp of the load's newest movement event.
        std::uint64_t event = 0;
        // The path's leave event was raised for it (at the out-point); it is raised once per load.
        bool left = false;
        // The connector the load was offered to at the end, which hands it over once it passes the end.
        std::shared_ptr<Model::IPathConnector> handover;
        // Events that fell due within the time step they were scheduled in, at that time.
        double dueAt = -1;
        int dueCount = 0;
    };
    static constexpr int MaxDueEvents = 64;

    virtual void ld_OnDisposing(ILoad* ld);
    virtual void ld_OnStopped(ILoad& ld);
    virtual void ld_OnReleased(ILoad& ld, const Load::LoadReleasedEventArgs& args);
    virtual void InPoint_OnEnter(Load::ILoadControlPoint& sender, const LoadPtr& load);
    virtual void OutPoint_OnLeave(Load::ILoadControlPoint& sender, const LoadPtr& load);

    // The shared reference of a load on the path (or recorded as stopped); null otherwise.
    LoadPtr Find(const ILoad* ld) const;
    double DistanceOf(const LoadPtr& ld) const;
    void Subscribe(const LoadPtr& ld);
    void Unsubscribe(const LoadPtr& ld);
    void WatchRelease(const LoadPtr& ld);
    // Treats a load admitted standing as one that stopped on the path, so that its release moves it on.
    void WatchStanding(const LoadPtr& ld);
    // Forgets a load that leaves: its entry, its stopped record and the path's handlers on it.
    void Forget(const LoadPtr& ld);
    // Takes a load off wherever it is in the list: gives back its units, raises OnUpdated and (once) OnLeave.
    void TakeOff(const LoadPtr& ld);
    // The connector that hands the load over at the end, or null.
    std::shared_ptr<Model::IPathConnector> HandOverOf(const LoadPtr& ld) const;
    // Hands every moving load past the end to its connector; one that has none is an error.
    void HandOverBeyondEnd();
    // Time until the last load has moved far enough for the waiting load to pass the spacing filter; 0 when
    // it would pass now, or when the last load does not move.
    double TimeUntilSpacingFor(const LoadPtr& waiting) const;
    // Arranges a retry for the first load waiting at the path or at its in-point.
    void ScheduleWaitingRetry();
    // Offers the first waiting load again, then arranges the next retry.
    void RetryWaitingLoads();
    // Schedules a movement event of the load after delay seconds; it supersedes the load's older ones.
    void ScheduleFor(const LoadPtr& ld, double delay, int reason, const PathControlPointPtr& expected);
    // A load that a connector holds and that has no other event gets one where it passes the end.
    void ScheduleTransfer(const LoadPtr& ld);
    // Schedules the soonest of the spacing, queueing, control point and edge events (a null point is no
    // candidate); with none due, the hand-over at the end.
    void ScheduleSoonest(const LoadPtr& ld, const PathControlPointPtr& next,
                         const PathControlPointPtr& leading, const PathControlPointPtr& trailing);
    void TestAtPoint(const LoadPtr& ld, const PathControlPointPtr& pcp, double value);
    void Run(std::function<void()> action, bool now, double time);
    Util::Collections::SkipList<Tuple>& ListOf(const PathControlPoint& pcp);
    PathControlPointPtr Next(Util::Collections::SkipList<Tuple>& list, double distance);
    double Now() const;

    Util::Collections::SkipList<Tuple> _controlpoints;
    Util::Collections::SkipList<Tuple> _leadingedgecontrolpoints;
    Util::Collections::SkipList<Tuple> _trailingedgecontrolpoints;
    std::vector<PathControlPointPtr> _controlpointsArray;
    std::vector<PathControlPointPtr> _leadingedgecontrolpointsArray;
    std::vector<PathControlPointPtr> _trailingedgecontrolpointsArray;
    bool _dirty = true;
    double _dynamicPreferenceWeigth = 0;
    std::vector<Filter> _acceptancefilters;
    std::vector<LoadPtr> _waitingloads;
    std::list<LoadPtr> _loadsOnPath;
    std::unordered_map<const ILoad*, std::pair<LoadPtr, double>> _stoppedloadsOnPath;
    std::unordered_map<const ILoad*, LoadEntry> _loadset;
    // Loads the path has handlers on.
    std::unordered_map<const ILoad*, std::weak_ptr<ILoad>> _subscribed;
    // Time of the pending retry of the waiting loads; -1 when none is pending.
    double _waitingRetry = -1;
    // An admission is under way: advancing positions must not admit another waiting load at the entrance.
    bool _admitting = false;
    double _length = 0;
    std::int32_t _capacity = 1;
    std::int32_t _remainingcapacity = 1;
    std::int32_t _usedcapacity = 0;
    double _availableSpaceOnEnter = 0;
    double _speed = 1;
    double _nextscheduledUpdate = 0;
    std::shared_ptr<Engine::IJob> _nextscheduledjob;
    double _lastUpdateTime = 0;
    bool _stopped = false;
    bool _stopallmovementwhenloadstops = true;
    std::uint64_t _eventStamp = 0;
    PathControlPointPtr _inPoint;
    PathControlPointPtr _outPoint;
    std::shared_ptr<Model::IPathConnector> _in;
    std::shared_ptr<Model::IPathConnector> _out;
    double _spacing = 0;
    bool _accumulating = false;

private:
    void Build(const std::string& pointBase);
};

}  // namespace Zyvo::Simulator::PathMovement
