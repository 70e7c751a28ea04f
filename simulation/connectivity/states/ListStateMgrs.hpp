#pragma once

#include <algorithm>
#include <vector>

#include "simulation/connectivity/states/ExclusiveStateMgr.hpp"

namespace Zyvo::Util::States {

// The ordered list of states of the list managers.
template <class T>
class StateList {
public:
    using State = std::shared_ptr<IOneDimState<T>>;

    void AddState(State state) { _states.push_back(std::move(state)); }
    void RemoveState(const State& state) {
        auto it = std::find(_states.begin(), _states.end(), state);
        if (it != _states.end()) _states.erase(it);
    }
    void Clear() { _states.clear(); }
    int Count() const { return static_cast<int>(_states.size()); }
    // None for an index outside the list.
    State Get(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return _states[static_cast<std::size_t>(index)];
    }
    void Dispose() { Clear(); }

protected:
    State FindState(const StatePtr& state) const {
        for (const State& candidate : _states) {
            if (state && StatePtr(candidate) == state) return candidate;
        }
        return nullptr;
    }
    void DeActivateAll() {
        for (const State& state : _states) state->DeActivate();
    }

    std::vector<State> _states;
};

// Any number of states; the active one is held while it still passes, against a neighbour that would pass
// too.
template <class T>
class MultipleStateMgr : public ExclusiveStateMgrBase<T>, public StateList<T> {
public:
    using State = typename StateList<T>::State;

    bool IsStateActive(const StatePtr& state) const final {
        return Managed(state, "IsStateActive")->IsActive();
    }
    void ActivateState(const StatePtr& state) final {
        State managed = Managed(state, "ActivateState");
        managed->Activate();
        DeActivateAllExcept(managed);
        this->Report(managed);
    }
    void DeactivateState(const StatePtr& state) final {
        State managed = Managed(state, "deActivateState");
        managed->DeActivate();
        if (this->ActiveState() == state) this->ClearActive();
    }
    void DetectStateActivation() final {
        T value = this->Currentval();
        if (StatePtr active = this->ActiveState()) {
            if (State held = this->FindState(active); held && held->EqualsWithinTolerance(value)) return;
        }
        for (const State& state : this->_states) {
            if (state->EqualsWithinTolerance(value)) {
                ActivateState(state);
                return;
            }
        }
        this->ClearActive();
        this->DeActivateAll();
    }

protected:
    void DeActivateAllExcept(const State& kept) {
        for (const State& state : this->_states) {
            if (state != kept) state->DeActivate();
        }
    }

private:
    State Managed(const StatePtr& state, const char* operation) const {
        State managed = this->FindState(state);
        if (!managed) {
            throw Zyvo::ArgumentException(std::string("Unmanaged state provided to ") + operation +
                                          " of MultipleStateMgr ");
        }
        return managed;
    }
};

// On while any of its states passes: the first passing state is switched on, the failing ones before it
// off, and the states after it are left as they are.
template <class T>
class CombinedOrStateMgr : public ICombinedStateMgr, public StateList<T> {
public:
    using State = typename StateList<T>::State;

    T Currentval() const { return _currentval; }
    void SetCurrentval(T value) {
        if (value == _currentval) return;
        _currentval = value;
        DetectStateActivation();
    }

    bool IsCombinedStateActive() final {
        DetectStateActivation();
        return _active;
    }
    void DetectStateActivation() final {
        for (const State& state : this->_states) {
            if (!state->EqualsWithinTolerance(_currentval)) {
                state->DeActivate();
                continue;
            }
            state->Activate();
            if (!_active) {
                _active = true;
                CombinedStateChanged.Raise(*this, true);
            }
            return;
        }
        if (_active) {
            CombinedStateChanged.Raise(*this, false);
            _active = false;
        }
    }

private:
    T _currentval{};
    bool _active = false;
};

}  // namespace Zyvo::Util::States
