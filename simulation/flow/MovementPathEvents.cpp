#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/MathHelper.hpp"
#include "simulation/flow/MovementPath.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/MakeJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::PathMovement {

namespace {
void Log(const std::string& line) {
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) env->Log(line);
}
}  // namespace

// ---- time queries ------------------------------------------------------------------------------------

double MovementPath::GetTime2ControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp) {
    if (!ld->CurrentPathInfo()) {
        throw ArgumentException("GetTime2NextControlPoint for load " + ld->Name() +
                                " CurrentPathInfo cannot be null");
    }
    if (!cp) return 0;
    double d = DistanceOf(ld);
    if (cp->Distance() > d && _speed > 0) return (cp->Distance() - d) / _speed;
    return 0;
}

double MovementPath::GetTime2NextControlPoint(const LoadPtr& ld) {
    if (!ld->CurrentPathInfo()) {
        throw ArgumentException("GetTime2NextControlPoint for load " + ld->Name() +
                                " CurrentPathInfo cannot be null");
    }
    PathControlPointPtr next = GetNextControlPoint(DistanceOf(ld) + _distancetolerance / 2);
    return next ? GetTime2ControlPoint(ld, next) : 0;
}

double MovementPath::GetTime2LeadingEdgeControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp) {
    if (!ld->CurrentPathInfo()) {
        throw ArgumentException("GetTime2LeadingEdgeControlPoint for load " + ld->Name() +
                                " CurrentPathInfo cannot be null");
    }
    if (!cp) return 0;
    double front = DistanceOf(ld) + ld->Length() / 2;
    if (cp->Distance() > front && _speed > 0) return (cp->Distance() - front) / _speed;
    return 0;
}

double MovementPath::GetTime2TrailingEdgeControlPoint(const LoadPtr& ld, const PathControlPointPtr& cp) {
    if (!ld->CurrentPathInfo()) {
        throw ArgumentException("GetTime2TrailingEdgeControlPoint for load " + ld->Name() +
                                " CurrentPathInfo cannot be null");
    }
    if (!cp) return 0;
    double rear = DistanceOf(ld) - ld->Length() / 2;
    if (cp->Distance() > rear && _speed > 0) return (cp->Distance() - rear) / _speed;
    return 0;
}

double MovementPath::GetTimeToApproachStoppedLoad(const LoadPtr& ld) {
    if (_stoppedloadsOnPath.empty() || _speed == 0) return 0;
    LoadPtr front = GetLoadInFront(ld);
    if (!front) return 0;
    double gap = DistanceOf(front) - DistanceOf(ld);
    double need = ld->Length() / 2 + front->Length() / 2;
    if (gap < need - _distancetolerance) {
        throw ArgumentException("GetTimeToApproachStoppedLoad : load " + ld->Name() +
                                " is already beyond or colliding with stoppedLoad" + front->Name());
    }
    return (gap - need) / _speed;
}

double MovementPath::GetTimeToApproachQueueInFront(const LoadPtr& ld) {
    LoadPtr front = GetLoadInFront(ld);
    if (front && front->Queuing()) {
        throw NotSupportedException("GetTimeToApproachQueueInFront not implemented yet for queueing loads");
    }
    return 0;
}

double MovementPath::GetTime2SpacingAvailable(const LoadPtr& ld, const LoadPtr&) {
    // A standing path never frees space.
    if (!ld->CurrentPathInfo() || DistanceOf(ld) > _availableSpaceOnEnter || _speed <= 0) return 0;
    return (_availableSpaceOnEnter - DistanceOf(ld)) / _speed;
}

double MovementPath::GetGapBetweenLoads(const LoadPtr& front, const LoadPtr& trailing) const {
    return DistanceOf(front) - DistanceOf(trailing) - (front->Length() / 2 + trailing->Length() / 2);
}

// ---- scheduling --------------------------------------------------------------------------------------

void MovementPath::Run(std::function<void()> action, bool now, double time) {
    Engine::SimContext* context = Context();
    if (context == nullptr || !context->Engine()) return;
    // A pending event must not outlive the path it belongs to.
    std::weak_ptr<Model::SimEntity> weak = weak_from_this();
    bool shared = !weak.expired();
    auto job = Engine::MakeJob<Engine::ActionJob>(context, [weak, shared, work = std::move(action)] {
        if (shared && weak.expired()) return;
        work();
    });
    if (now) {
        context->Engine()->InvokeJob(job);
    } else {
        _nextscheduledjob = job;
        context->Engine()->ScheduleJobAt(job, time);
    }
}

void MovementPath::ScheduleFor(const LoadPtr& ld, double delay, int reason,
                               const PathControlPointPtr& expected) {
    auto entry = _loadset.find(ld.get());
    if (entry == _loadset.end()) return;
    std::uint64_t stamp = ++_eventStamp;
    entry->second.event = stamp;
    double now = Now();
    _nextscheduledUpdate = now + delay;
    // A delay too small to move the clock (a gap closed but for rounding) is due in this time step: the
    // kernel would drop an event at the current time. Each such event hands the load on to something
    // farther ahead, so a load that keeps falling due at one time is a fault, not a queue.
    bool due = !(_nextscheduledUpdate > now);
    if (due) {
        LoadEntry& e = entry->second;
        e.dueCount = e.dueAt == now ? e.dueCount + 1 : 1;
        e.dueAt = now;
        if (e.dueCount > MaxDueEvents) {
            throw InvalidOperationException("Load " + ld->Name() + " on path " + Name() +
                                            " does not advance at time " + Zyvo::ToText(now));
        }
    }
    Run(
        [this, ld, reason, expected, stamp] {
            auto current = _loadset.find(ld.get());
            // Events of a load that left, and events superseded by a newer one, do nothing.
            if (current == _loadset.end()) return;
            if (current->second.event != stamp && reason != CPTE) return;
            UpdateLoadOnPath(ld, reason, expected);
        },
        due, _nextscheduledUpdate);
}

std::shared_ptr<Model::IPathConnector> MovementPath::HandOverOf(const LoadPtr& ld) const {
    auto entry = _loadset.find(ld.get());
    if (entry != _loadset.end() && entry->second.handover) return entry->second.handover;
    return std::dynamic_pointer_cast<Model::IPathConnector>(ld->CurrentLoadControlPoint());
}

void MovementPath::ScheduleTransfer(const LoadPtr& ld) {
    auto info = ld->CurrentPathInfo();
    if (!info || !info->Tranferring || !HandOverOf(ld) || _speed <= 0 || ld->Stopped()) return;
    // Just past the point where the next event hands the load over.
    double delay = (_length + 1.5 * _distancetolerance - DistanceOf(ld)) / _speed;
    if (delay > 0) {
        ScheduleFor(ld, delay, LEAVE, nullptr);
    } else {
        // Already past it (released beyond the end): handed over within this time step.
        Run(
            [this, ld] {
                if (ContainsLoad(ld)) UpdateLoadOnPath(ld, LEAVE, nullptr);
            },
            true, 0);
    }
}

void MovementPath::ScheduleSoonest(const LoadPtr& ld, const PathControlPointPtr& next,
                                   const PathControlPointPtr& leading, const PathControlPointPtr& trailing) {
    double a = -1;
    int reason = -1;
    // Keeps the soonest positive time and why it is due.
    auto sooner = [&a, &reason](double t, int why) {
        if (!(t > 0 && (a < 0 || t < a))) return false;
        a = t;
        reason = why;
        return true;
    };
    LoadPtr waiting = !_waitingloads.empty() ? _waitingloads.front() : _inPoint->CurrentLoad();
    sooner(GetTime2SpacingAvailable(ld, waiting), SPACING);
    // Closing up matters only behind a load that stands; one that stops later reschedules the load behind.
    if (_accumulating) {
        LoadPtr front = GetLoadInFront(ld);
        if (front && front->Stopped()) {
            double t = GetTimeToApproachStoppedLoad(ld);
            // Already closed up (both moved on together, say): it stops in this time step.
            if (t * _speed <= _distancetolerance) {
                ScheduleFor(ld, 0, QUEUEING, next);
                return;
            }
            sooner(t, QUEUEING);
        }
    }
    PathControlPointPtr expected = next;
    if (next) sooner(GetTime2ControlPoint(ld, next), CP);
    if (leading && sooner(GetTime2LeadingEdgeControlPoint(ld, leading), CPLE)) expected = leading;
    if (trailing && sooner(GetTime2TrailingEdgeControlPoint(ld, trailing), CPTE)) expected = trailing;
    if (a > 0) {
        ScheduleFor(ld, a, reason, expected);
    } else {
        ScheduleTransfer(ld);
    }
}

void MovementPath::ScheduleNextUpdateEventForLoad(const LoadPtr& ld) {
    if (!ld || ld->Stopped() || _loadsOnPath.empty() || !ContainsLoad(ld)) return;
    double d = DistanceOf(ld);
    auto pcp = std::dynamic_pointer_cast<PathControlPoint>(ld->CurrentLoadControlPoint());
    PathControlPointPtr next =
        pcp ? GetNextControlPoint(pcp->Distance()) : GetNextControlPoint(d + _distancetolerance / 2);
    // Past the tolerance, as after a release: a front edge that has just reached a point, but for rounding,
    // must not find that point again.
    ScheduleSoonest(ld, next, GetNextLeadingEdgeControlPoint(d + ld->Length() / 2 + 0.001), nullptr);
}

void MovementPath::ScheduleNextUpdateEventForReleasedLoad(
    const LoadPtr& ld, const std::shared_ptr<Load::ILoadControlPoint>& cp) {
    if (!ld || ld->Stopped() || _loadsOnPath.empty() || !ContainsLoad(ld)) return;
    double d = DistanceOf(ld);
    double half = ld->Length() / 2;
    auto pcp = std::dynamic_pointer_cast<PathControlPoint>(cp);
    bool edge = dynamic_cast<LeadingEdgePathControlPoint*>(pcp.get()) != nullptr ||
                dynamic_cast<TrailingEdgePathControlPoint*>(pcp.get()) != nullptr;
    PathControlPointPtr next = (!pcp || edge) ? GetNextControlPoint(d + _distancetolerance / 2)
                                              : GetNextControlPoint(pcp->Distance());
    ScheduleSoonest(ld, next, GetNextLeadingEdgeControlPoint(d + half + 0.001),
                    GetNextTrailingEdgeControlPoint(d - half + 0.001));
}

double MovementPath::TimeUntilSpacingFor(const LoadPtr& waiting) const {
    if (!waiting || _loadsOnPath.empty() || !_loadsOnPath.back() || _speed <= 0) return 0;
    const LoadPtr& last = _loadsOnPath.back();
    if (last->Stopped()) return 0;
    double position = DistanceOf(last) + (Now() - _lastUpdateTime) * _speed;
    // The spacing filter passes once the last load's centre is past this; half the tolerance to spare.
    double needed = _spacing + waiting->Length() / 2 + last->Length() - _distancetolerance / 2;
    return needed > position ? (needed - position) / _speed : 0;
}

void MovementPath::ScheduleNextUpdateEventForWaitingLoad(const LoadPtr& load) {
    if (_loadsOnPath.empty() || !load) return;
    double now = Now();
    double t = TimeUntilSpacingFor(load);
    if (!(t > 0)) {
        // Room already, only the recorded space lags behind: looked at again once positions are current.
        if (now > _lastUpdateTime) Run([this] { RetryWaitingLoads(); }, true, 0);
        return;
    }
    double when = now + t;
    if (!(when > now)) return;  // within rounding of passing: nothing to wait for
    // One retry is pending at a time, the earliest; each retry arranges the next one.
    if (_waitingRetry >= now && _waitingRetry <= when) return;
    _waitingRetry = when;
    _nextscheduledUpdate = when;
    Run(
        [this, when] {
            if (_waitingRetry == when) _waitingRetry = -1;
            RetryWaitingLoads();
        },
        false, when);
}

void MovementPath::ScheduleWaitingRetry() {
    if (!_waitingloads.empty()) {
        ScheduleNextUpdateEventForWaitingLoad(_waitingloads.front());
    } else if (!_inPoint->WaitingLoads().empty()) {
        ScheduleNextUpdateEventForWaitingLoad(_inPoint->WaitingLoads().front());
    }
}

void MovementPath::RetryWaitingLoads() {
    // Advancing positions already admits the first waiting load when the space changed.
    if (Now() > _lastUpdateTime) UpdateAllLoadsPos();
    if (!_waitingloads.empty()) {
        LoadPtr first = _waitingloads.front();
        if (!first->Disposed() && WillAccept(first)) {
            _waitingloads.erase(_waitingloads.begin());
            InsertLoad(first);
        }
    } else {
        _inPoint->EvaluateWaitingLoads();
    }
    ScheduleWaitingRetry();
}

// ---- handling events ---------------------------------------------------------------------------------

void MovementPath::HandOverBeyondEnd() {
    std::vector<LoadPtr> beyond;
    for (const LoadPtr& load : _loadsOnPath) {
        if (load && !load->Stopped() && DistanceOf(load) - _length > _distancetolerance) {
            beyond.push_back(load);
        }
    }
    for (const LoadPtr& load : beyond) {
        auto info = load->CurrentPathInfo();
        if (!info || !info->Tranferring || !HandOverOf(load)) {
            throw InvalidOperationException("Cannot update load " + load->Name() + " beyond end of path " +
                                            Name());
        }
    }
    for (const LoadPtr& load : beyond) {
        if (!ContainsLoad(load)) continue;
        HandOverOf(load)->Transfer(load, DistanceOf(load) - _length);
        // A connector that does not start at this path would leave it running on.
        if (ContainsLoad(load)) {
            throw InvalidOperationException("Cannot update load " + load->Name() + " beyond end of path " +
                                            Name());
        }
    }
}

void MovementPath::UpdateLoadOnPath(const LoadPtr& ld, int reason, const PathControlPointPtr& expectedPoint) {
    double now = Now();
    if (now > _lastUpdateTime) UpdateAllLoadsPos();
    // Also when positions were advanced earlier in this time step: a load that passed the end is handed
    // over by the first event that finds it there.
    HandOverBeyondEnd();
    if (!ContainsLoad(ld)) {
        _lastUpdateTime = now;
        return;
    }
    switch (reason) {
        case CP:
            if (!expectedPoint || expectedPoint->CurrentLoad() == ld) break;
            if (expectedPoint->Ignore()) {
                ScheduleNextUpdateEventForLoad(ld);
            } else {
                TestAtPoint(ld, expectedPoint, DistanceOf(ld));
            }
            break;
        case CPLE:
        case CPTE:
            if (!expectedPoint) break;
            if (expectedPoint->Ignore()) {
                ScheduleNextUpdateEventForLoad(ld);
            } else if (expectedPoint->CurrentLoad() != ld) {
                double half = ld->Length() / 2;
                TestAtPoint(ld, expectedPoint,
                            reason == CPLE ? DistanceOf(ld) + half : DistanceOf(ld) - half);
            }
            break;
        case SPACING:
            if (!_waitingloads.empty()) ScheduleNextUpdateEventForLoad(_waitingloads.front());
            break;
        case QUEUEING:
            CheckQueuing(ld);
            // The load in front moved on meanwhile: the load keeps going to its next event.
            if (!ld->Stopped()) ScheduleNextUpdateEventForLoad(ld);
            break;
        case MOVINGSPACE:
            if (!ld->Blocked() && ld->Stopped()) ld->Release();
            Log("Releasing load that was blocked :" + ld->Name());
            ScheduleNextUpdateEventForReleasedLoad(ld, nullptr);
            break;
        default:
            break;
    }
    _lastUpdateTime = now;
}

void MovementPath::TestAtPoint(const LoadPtr& ld, const PathControlPointPtr& pcp, double value) {
    if (!Mathematics::MathHelper::EqualsWithinTolerance(value, pcp->Distance(), _distancetolerance)) {
        ScheduleNextUpdateEventForLoad(ld);
        return;
    }
    if (!pcp->WillAccept(ld)) {
        StopLoad(ld);
        return;
    }
    pcp->Accepts(ld);
    if (pcp->StopLoad()) {
        if (LoadPtr behind = GetLoadInBack(ld)) ScheduleNextUpdateEventForLoad(behind);
    } else {
        ScheduleReleaseLoad(ld, pcp);
    }
    if (pcp == _outPoint) {
        SelectNextPath(ld);
    } else {
        ScheduleNextUpdateEventForLoad(ld);
    }
}

void MovementPath::CheckQueuing(const LoadPtr& trailing) {
    if (trailing->Stopped()) return;
    LoadPtr front = GetLoadInFront(trailing);
    if (front && front->Stopped() && GetGapBetweenLoads(front, trailing) <= _distancetolerance)
        StopLoad(trailing);
}

void MovementPath::StopLoad(const LoadPtr& ld) {
    ld->Stop();
    if (LoadPtr behind = GetLoadInBack(ld)) ScheduleNextUpdateEventForLoad(behind);
}

void MovementPath::QueueLoad(const LoadPtr& front, const LoadPtr& trailing) {
    trailing->Queue(front);
    if (LoadPtr behind = GetLoadInBack(trailing)) ScheduleNextUpdateEventForLoad(behind);
}

void MovementPath::ScheduleReleaseLoad(const LoadPtr& ld, const PathControlPointPtr& cp) {
    Run([this, ld, cp] { CheckReleaseLoad(ld, cp); }, true, 0);
}

void MovementPath::CheckReleaseLoad(const LoadPtr& ld, const PathControlPointPtr& cp) {
    if (!ld->Stopped() && cp->CurrentLoad() == ld) ld->Release();
}

void MovementPath::SelectNextPath(const LoadPtr& load) {
    if (!_out) {
        Run([this, load] { CheckDeleteReleaseLoad(load); }, true, 0);
        return;
    }
    if (!_out->OutSegment()) return;
    auto entry = _loadset.find(load.get());
    if (entry == _loadset.end()) return;
    // A load selected again (released at the out-point) stays with the connector it was offered to.
    if (!entry->second.handover) entry->second.handover = _out;
    std::shared_ptr<Model::IPathConnector> connector = entry->second.handover;
    connector->Accepts(load);
    if (!ContainsLoad(load)) return;
    if (load->CurrentLoadControlPoint() != std::static_pointer_cast<Load::ILoadControlPoint>(connector)) {
        // Refused: the load waits at the end until the connector takes it, which releases it.
        if (!load->Stopped()) StopLoad(load);
        return;
    }
    ScheduleTransfer(load);
}

void MovementPath::CheckDeleteReleaseLoad(const LoadPtr& ld) {
    if (ld->Disposed() || ld->Stopped() || !ContainsLoad(ld)) return;
    Log("Will check deletereleasedload for boat" + ld->Name());
    LoadPtr behind = GetLoadInBack(ld);
    if (_loadsOnPath.front() == ld) {
        RemoveFirstLoad();
    } else {
        TakeOff(ld);  // never the wrong load: only the front one is removed as such
    }
    ld->Dispose();
    UpdateAvailableSpaceOnEnter();
    if (behind) {
        Log("In CheckDeleteReleaseLoad will verify trailingboat" + behind->Name() + " " +
            behind->Diagnostics());
        ScheduleNextUpdateEventForLoad(behind);
    }
}

void MovementPath::ld_OnReleased(ILoad& load, const Load::LoadReleasedEventArgs& args) {
    LoadPtr ld = Find(&load);
    if (!ld) return;
    if (Now() > _lastUpdateTime) UpdateAllLoadsPosExcept(ld);
    if (!_accumulating && _stopped) {
        for (auto& [raw, entry] : _stoppedloadsOnPath)
            entry.first->OnReleased.Remove(this, "MovementPath.ld_OnReleased");
        _stoppedloadsOnPath.clear();
        Start();
        for (const LoadPtr& other : Loads()) {
            if (other && other != ld) ScheduleNextUpdateEventForLoad(other);
        }
    }
    std::shared_ptr<Load::ILoadControlPoint> cp = args.ControlPoint;
    ld->OnReleased.Remove(this, "MovementPath.ld_OnReleased");
    _stoppedloadsOnPath.erase(ld.get());
    if (cp && cp == std::static_pointer_cast<Load::ILoadControlPoint>(_outPoint)) SelectNextPath(ld);
    LoadPtr behind = GetLoadInBack(ld);
    if (!behind) {
        EvaluateWaitingLoads();
    } else {
        auto behindPoint = behind->CurrentLoadControlPoint();
        if ((!behindPoint && behind->Stopped()) || (behindPoint && !behindPoint->StopLoad())) {
            behind->Release();
            ScheduleNextUpdateEventForLoad(behind);
        }
    }
    ScheduleNextUpdateEventForReleasedLoad(ld, cp);
    ScheduleWaitingRetry();
}

}  // namespace Zyvo::Simulator::PathMovement
