#include <cmath>

#include "core/Exceptions.hpp"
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
        throw ArgumentException("GetTime2NextControlPoint for load " + ld->Name() + " CurrentPathInfo cannot be null");
    }
    if (!cp) return 0;
    double d = DistanceOf(ld);
    if (cp->Distance() > d && _speed > 0) return (cp->Distance() - d) / _speed;
    return 0;
}

double MovementPath::GetTime2NextControlPoint(const LoadPtr& ld) {
    if (!ld->CurrentPathInfo()) {
        throw ArgumentException("GetTime2NextControlPoint for load " + ld->Name() + " CurrentPathInfo cannot be null");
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

void MovementPath::ScheduleFor(const LoadPtr& ld, double delay, int reason, const PathControlPointPtr& expected) {
    auto entry = _loadset.find(ld.get());
    if (entry == _loadset.end()) return;
    std::uint64_t stamp = ++_eventStamp;
    entry->second.event = stamp;
    _nextscheduledUpdate = Now() + delay;
    Run(
        [this, ld, reason, expected, stamp] {
            auto current = _loadset.find(ld.get());
            // Events of a load that left, and events superseded by a newer one, do nothing.
            if (current == _loadset.end()) return;
            if (current->second.event != stamp && reason != CPTE) return;
            UpdateLoadOnPath(ld, reason, expected);
        },
        false, _nextscheduledUpdate);
}

void MovementPath::ScheduleTransfer(const LoadPtr& ld) {
    auto info = ld->CurrentPathInfo();
    auto connector = std::dynamic_pointer_cast<Model::IPathConnector>(ld->CurrentLoadControlPoint());
    if (!info || !info->Tranferring || !connector || _speed <= 0 || ld->Stopped()) return;
    // Just past the point where the next event hands the load over.
    double delay = (_length + 1.5 * _distancetolerance - DistanceOf(ld)) / _speed;
    if (delay > 0) ScheduleFor(ld, delay, LEAVE, nullptr);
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
    if (_accumulating) sooner(GetTimeToApproachStoppedLoad(ld), QUEUEING);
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
    PathControlPointPtr next = pcp ? GetNextControlPoint(pcp->Distance()) : GetNextControlPoint(d + _distancetolerance / 2);
    ScheduleSoonest(ld, next, GetNextLeadingEdgeControlPoint(d + ld->Length() / 2), nullptr);
}

void MovementPath::ScheduleNextUpdateEventForReleasedLoad(const LoadPtr& ld,
                                                          const std::shared_ptr<Load::ILoadControlPoint>& cp) {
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

void MovementPath::ScheduleNextUpdateEventForWaitingLoad(const LoadPtr& load) {
    if (_loadsOnPath.empty() || !load) return;
    double t = GetTime2SpacingAvailable(_loadsOnPath.back(), load);
    if (!(t > 0)) return;
    double now = Now();
    double when = now + t;
    // Each waiting load keeps its own offer: one that is due earlier stands.
    if (auto it = _waitingOffers.find(load.get()); it != _waitingOffers.end() && it->second >= now && it->second <= when) {
        return;
    }
    _waitingOffers[load.get()] = when;
    _nextscheduledUpdate = when;
    Run(
        [this, load] {
            _waitingOffers.erase(load.get());
            // Offered again only while it still waits, so that it is never taken twice.
            auto it = std::find(_waitingloads.begin(), _waitingloads.end(), load);
            if (it == _waitingloads.end() || load->Disposed()) return;
            if (WillAccept(load)) {
                _waitingloads.erase(it);
                InsertLoad(load);
            } else {
                ScheduleNextUpdateEventForWaitingLoad(load);
            }
        },
        false, when);
}

// ---- handling events ---------------------------------------------------------------------------------

void MovementPath::UpdateLoadOnPath(const LoadPtr& ld, int reason, const PathControlPointPtr& expectedPoint) {
    double now = Now();
    if (now > _lastUpdateTime) {
        UpdateAllLoadsPos();
        std::vector<LoadPtr> beyond;
        for (const LoadPtr& load : _loadsOnPath) {
            if (load && !load->Stopped() && DistanceOf(load) - _length > _distancetolerance) beyond.push_back(load);
        }
        for (const LoadPtr& load : beyond) {
            auto info = load->CurrentPathInfo();
            if (!info || !info->Tranferring) {
                throw InvalidOperationException("Cannot update load " + load->Name() + " beyond end of path " + Name());
            }
        }
        for (const LoadPtr& load : beyond) {
            if (auto connector = std::dynamic_pointer_cast<Model::IPathConnector>(load->CurrentLoadControlPoint())) {
                connector->Transfer(load, DistanceOf(load) - _length);
            }
        }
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
                TestAtPoint(ld, expectedPoint, reason == CPLE ? DistanceOf(ld) + half : DistanceOf(ld) - half);
            }
            break;
        case SPACING:
            if (!_waitingloads.empty()) ScheduleNextUpdateEventForLoad(_waitingloads.front());
            break;
        case QUEUEING:
            CheckQueuing(ld);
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
    if (front && front->Stopped() && GetGapBetweenLoads(front, trailing) <= _distancetolerance) StopLoad(trailing);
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
    _out->Accepts(load);
    ScheduleTransfer(load);
}

void MovementPath::CheckDeleteReleaseLoad(const LoadPtr& ld) {
    if (ld->Disposed() || ld->Stopped() || !ContainsLoad(ld)) return;
    Log("Will check deletereleasedload for boat" + ld->Name());
    LoadPtr behind = GetLoadInBack(ld);
    if (_loadsOnPath.front() == ld) {
        RemoveFirstLoad();
    } else {
        RemoveLoadFromPath(ld);  // never the wrong load: only the front one is removed as such
    }
    ld->Dispose();
    if (behind) {
        Log("In CheckDeleteReleaseLoad will verify trailingboat" + behind->Name() + " " + behind->Diagnostics());
        ScheduleNextUpdateEventForLoad(behind);
    }
}

void MovementPath::ld_OnReleased(ILoad& load, const Load::LoadReleasedEventArgs& args) {
    LoadPtr ld = Find(&load);
    if (!ld) return;
    if (Now() > _lastUpdateTime) UpdateAllLoadsPosExcept(ld);
    if (!_accumulating && _stopped) {
        for (auto& [raw, entry] : _stoppedloadsOnPath) entry.first->OnReleased.Remove(this, "MovementPath.ld_OnReleased");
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
}

}  // namespace Zyvo::Simulator::PathMovement
