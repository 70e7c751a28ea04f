#pragma once

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/states/ToleranceStates.hpp"

namespace Zyvo::Util::States {

// What the mutually exclusive managers share: the measured value, the active state and its reporting.
template <class T>
class ExclusiveStateMgrBase : public IMutuallyExclusiveStateMgr {
public:
    using State = std::shared_ptr<IOneDimState<T>>;

    T Currentval() const { return _currentval; }
    // A value equal to the current one changes nothing; any other is stored and detected.
    void SetCurrentval(T value) {
        if (value == _currentval) return;
        _currentval = value;
        this->DetectStateActivation();
    }
    StatePtr ActiveState() const { return _active; }

protected:
    // Reports a change of the active state; clearing it to none reports nothing.
    void Report(const StatePtr& state) {
        if (state == _active) return;
        StatePtr old = _active;
        _active = state;
        if (state) this->ActiveStateChanged.Raise(state, old);
    }
    void ClearActive() { _active = nullptr; }
    static void Trace(const std::string& line) { std::cout << (line + "\n") << std::flush; }
    static StatePtr AsState(const State& state) { return state; }

private:
    T _currentval{};
    StatePtr _active;
};

// Two to four fixed states, tested in order; the first that passes is the active one.
template <class T, std::size_t N>
class FixedStateMgr : public ExclusiveStateMgrBase<T> {
public:
    using State = typename ExclusiveStateMgrBase<T>::State;

    const State& State1() const { return _states[0]; }
    const State& State2() const { return _states[1]; }

    bool IsStateActive(const StatePtr& state) const final {
        return _states[Index(state, "IsStateActive")]->IsActive();
    }
    void ActivateState(const StatePtr& state) final { Activate(Index(state, "ActivateState")); }
    void DeactivateState(const StatePtr& state) final {
        std::size_t index = Index(state, "DeactivateState");
        _states[index]->DeActivate();
        if (this->ActiveState() == state) this->ClearActive();
    }
    void DetectStateActivation() override {
        if (_trace) this->Trace("DetectStateActivation for " + NumberText(this->Currentval()));
        for (std::size_t i = 0; i < N; ++i) {
            if (_states[i]->EqualsWithinTolerance(this->Currentval())) {
                if (_trace) this->Trace("DetectStateActivation will activate " + _states[i]->Name());
                Activate(i);
                return;
            }
        }
        if (_trace) this->Trace("DetectStateActivation will deactivate all states");
        for (const State& state : _states) state->DeActivate();
        this->ClearActive();
    }

protected:
    FixedStateMgr(std::array<State, N> states, const char* name, bool trace)
        : _states(std::move(states)), _name(name), _trace(trace) {}

    std::size_t Index(const StatePtr& state, const char* operation) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (state && this->AsState(_states[i]) == state) return i;
        }
        throw Zyvo::ArgumentException(std::string("Unmanaged state provided to ") + operation + " of " +
                                      _name + " ");
    }
    // Activates one state and switches the others off in ascending order.
    virtual void Activate(std::size_t index) {
        _states[index]->Activate();
        for (std::size_t i = 0; i < N; ++i) {
            if (i != index) _states[i]->DeActivate();
        }
        this->Report(_states[index]);
    }

    std::array<State, N> _states;

private:
    const char* _name;
    bool _trace;
};

template <class T>
class TwoStateMgr : public FixedStateMgr<T, 2> {
public:
    using State = typename FixedStateMgr<T, 2>::State;
    TwoStateMgr(State state1, State state2) : FixedStateMgr<T, 2>({state1, state2}, "TwoStateMgr", false) {}
};

template <class T>
class ThreeStateMgr : public FixedStateMgr<T, 3> {
public:
    using State = typename FixedStateMgr<T, 3>::State;
    ThreeStateMgr(State state1, State state2, State state3)
        : FixedStateMgr<T, 3>({state1, state2, state3}, "ThreeStateMgr", false) {}
    const State& State3() const { return this->_states[2]; }
};

// Writes its detections to the standard output as well.
template <class T>
class FourStateMgr : public FixedStateMgr<T, 4> {
public:
    using State = typename FixedStateMgr<T, 4>::State;
    FourStateMgr(State state1, State state2, State state3, State state4)
        : FixedStateMgr<T, 4>({state1, state2, state3, state4}, "FourStateMgr", true) {}
    const State& State3() const { return this->_states[2]; }
    const State& State4() const { return this->_states[3]; }
};

// Four states of which State2 and State3 may be on together, for a band split into two middle ranges.
template <class T>
class FourStateDoubleMidMgr : public FixedStateMgr<T, 4> {
public:
    using State = typename FixedStateMgr<T, 4>::State;
    FourStateDoubleMidMgr(State state1, State state2, State state3, State state4)
        : FixedStateMgr<T, 4>({state1, state2, state3, state4}, "FourStateMgr", false) {}
    const State& State3() const { return this->_states[2]; }
    const State& State4() const { return this->_states[3]; }

    void DetectStateActivation() final {
        this->Trace("DetectStateActivation for " + NumberText(this->Currentval()));
        bool any = false;
        for (std::size_t i = 0; i < 4; ++i) {
            if (this->_states[i]->EqualsWithinTolerance(this->Currentval())) {
                any = true;
                Activate(i);
                if (i == 3) return;
            } else {
                this->_states[i]->DeActivate();
            }
        }
        if (!any) {
            this->Trace("DetectStateActivation deactivated all states");
            this->ClearActive();
        }
    }

protected:
    void Activate(std::size_t index) final {
        static constexpr std::array<std::array<int, 3>, 4> Off{
            {{1, 2, 3}, {0, 3, -1}, {0, 3, -1}, {0, 1, 2}}};
        this->_states[index]->Activate();
        for (int other : Off[index]) {
            if (other >= 0) this->_states[static_cast<std::size_t>(other)]->DeActivate();
        }
        this->Report(this->_states[index]);
    }
};

}  // namespace Zyvo::Util::States
