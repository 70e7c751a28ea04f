/*
 * Keeps one entity in place and a list of those refused. Accepts runs the filters and either
 * inserts the entity or queues it; Release empties the point and then offers the place to the
 * waiting list. Insert is the step both paths share, and it keeps the entity's back pointer in
 * line with _currententity before raising events. Occupancy is itself a filter, installed on
 * construction, so clearing the filter list also drops the limit that makes entities wait.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/IControlPoint.hpp"
#include "simulation/kernel/SimWorldObject.hpp"

namespace Zyvo::Simulator::Model {

// A world object that holds at most one entity at a time. Entities refused by a filter wait, in order of
// arrival, until the point frees. T must derive from IControlPointVisitor<T>.
template <class T>
class BaseControlPoint : public SimWorldObject, public IWaitingForAcceptance, public IControlPoint<T> {
public:
    using Filter = typename IAccepter<T>::Filter;

    BaseControlPoint(Engine::SimContext* context, std::string id) : SimWorldObject(context, std::move(id)) {
        Init();
    }
    explicit BaseControlPoint(Engine::SimContext* context) : SimWorldObject(context) { Init(); }
    // The held entity must not keep pointing at a point that is gone.
    ~BaseControlPoint() override {
        // The entity may have moved on to another point, whose pointer must be left alone.
        if (_currententity && _currententity->CurrentControlPoint() == this) {
            _currententity->SetCurrentControlPoint(nullptr);
        }
    }

    virtual void Reset() { Remove(_currententity); }

    void Accepts(const std::shared_ptr<T>& t) override {
        if (t == _currententity) return;
        if (!WillAccept(t)) {
            _waitingentities.push_back(t);
            return;
        }
        Insert(t);
        // Follows an entry through Accepts; EvaluateWaitingLoads inserts without this call.
        Positioning(t);
    }

    virtual void Positioning(const std::shared_ptr<T>&) {}

    bool WillAccept(const std::shared_ptr<T>& t) override {
        // A filter may add or remove filters, so walk by index over the live list.
        for (std::size_t i = 0; i < _acceptancefilters.size(); ++i) {
            // Copied because the filter may change the list while it runs, which could destroy the
            // function being called.
            Filter filter = _acceptancefilters[i];
            if (filter && !filter(t)) return false;
        }
        return true;
    }

    virtual bool FilterOccupied(const std::shared_ptr<T>&) { return _currententity == nullptr; }

    // Admits the first waiting entity that passes the filters, so a later one can overtake an
    // earlier one that is still refused. It stops after one, as the point is then taken.
    virtual void EvaluateWaitingLoads() {
        for (std::size_t i = 0; i < _waitingentities.size(); ++i) {
            std::shared_ptr<T> candidate = _waitingentities[i];
            if (WillAccept(candidate)) {
                // Erased before the insert, because handlers of the entry event may change the
                // list and make the index stale.
                _waitingentities.erase(_waitingentities.begin() + static_cast<std::ptrdiff_t>(i));
                Insert(candidate);
                return;
            }
        }
    }

    // Takes out the first match and leaves any further entry of the same entity.
    virtual void RemoveWaitingLoad(const std::shared_ptr<T>& t) {
        for (auto it = _waitingentities.begin(); it != _waitingentities.end(); ++it) {
            if (*it == t) {
                _waitingentities.erase(it);
                return;
            }
        }
    }

    virtual bool IsLoadWaiting(const std::shared_ptr<T>& t) const {
        for (const auto& waiting : _waitingentities) {
            if (waiting == t) return true;
        }
        return false;
    }

    bool Remove(const std::shared_ptr<T>& t) override {
        if (t != nullptr && t == _currententity) return Release();
        return false;
    }

    virtual bool Release() {
        if (!_currententity) return false;
        // The point is emptied before Leaving runs, so handlers see it free and may fill it. The
        // waiting list comes last; if a handler took the place, the occupancy filter refuses the
        // others. The local pointer keeps the entity alive throughout.
        std::shared_ptr<T> leaving = std::move(_currententity);
        _currententity = nullptr;
        leaving->SetCurrentControlPoint(nullptr);
        Leaving(leaving);
        EvaluateWaitingLoads();
        return true;
    }

    // Bypasses the filters and replaces whatever is held; null means release. On a replacement the
    // new entity is already current when Leaving is raised for the old one, and the waiting list
    // is not evaluated because the place never became free.
    void Insert(const std::shared_ptr<T>& newload) override {
        if (newload == _currententity) return;
        if (!newload) {
            Release();
            return;
        }
        std::shared_ptr<T> previous = std::move(_currententity);
        _currententity = newload;
        if (previous) {
            previous->SetCurrentControlPoint(nullptr);
            Leaving(previous);
        }
        newload->SetCurrentControlPoint(this);
        Entering(newload);
    }

    virtual void Entering(const std::shared_ptr<T>& t) { this->OnEnter.Raise(*this, t); }
    virtual void Leaving(const std::shared_ptr<T>& t) { this->OnLeave.Raise(*this, t); }

    std::shared_ptr<T> Current() const override { return _currententity; }
    virtual LoadAlignment Alignment() const { return _alignment; }
    virtual void SetAlignment(LoadAlignment alignment) { _alignment = alignment; }
    int NumberOfWaitingOnAcceptance() const override { return static_cast<int>(_waitingentities.size()); }
    std::vector<Filter>& AcceptanceFilters() override { return _acceptancefilters; }

protected:
    std::shared_ptr<T> _currententity;
    LoadAlignment _alignment = LoadAlignment::CENTER;
    std::vector<Filter> _acceptancefilters;
    std::vector<std::shared_ptr<T>> _waitingentities;

private:
    void Init() {
        // Calls through the object, so an override of FilterOccupied takes effect. It also ties
        // the filter to this address.
        _acceptancefilters.push_back([this](const std::shared_ptr<T>& t) { return FilterOccupied(t); });
    }
};

}  // namespace Zyvo::Simulator::Model
