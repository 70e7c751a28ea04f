#pragma once

#include <iostream>
#include <string>
#include <type_traits>

#include "core/TextForm.hpp"
#include "simulation/connectivity/states/BinaryState.hpp"

namespace Zyvo::Util::States {

// A number in its default text form.
template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return Zyvo::ToText(value);
    } else {
        return Zyvo::ToText(static_cast<std::int64_t>(value));
    }
}

// The common part of the tolerance states: a set point and a tolerance of the measured type T, compared
// with the calculator C (IntCalculator, FloatCalculator or DoubleCalculator), bounds included. The test
// does not switch the state; the managers do.
template <class T, class C>
class OneDimState : public BinaryState, public virtual IOneDimState<T> {
public:
    explicit OneDimState(std::string name) : BinaryState(std::move(name)) {}

    T Value() const final { return _value; }
    void SetValue(T value) final { _value = value; }
    T Tolerance() const final { return _tolerance; }
    void SetTolerance(T value) final { _tolerance = value; }
    bool Debug() const final { return _debug; }
    void SetDebug(bool value) final { _debug = value; }

protected:
    T Lower() const { return calculator.Subtract(_value, _tolerance); }
    T Upper() const { return calculator.Add(_value, _tolerance); }
    // With Debug set, a passing test writes its bounds and the value to the standard output.
    bool Passed(T v) const {
        if (_debug) {
            std::cout << ("True Comparing " + NumberText(Lower()) + " and " + NumberText(Upper()) + " with " +
                          NumberText(v) + "\n")
                      << std::flush;
        }
        return true;
    }

    static inline const C calculator{};

private:
    T _value{};
    T _tolerance{};
    bool _debug = false;
};

// On at or above Value - Tolerance.
template <class T, class C>
class UpState : public OneDimState<T, C> {
public:
    explicit UpState(std::string name) : OneDimState<T, C>(std::move(name)) {}
    bool EqualsWithinTolerance(T v) const override {
        return this->calculator.SmallerThanOrEqual(this->Lower(), v) && this->Passed(v);
    }
};

// On at or below Value + Tolerance.
template <class T, class C>
class DownState : public OneDimState<T, C> {
public:
    explicit DownState(std::string name) : OneDimState<T, C>(std::move(name)) {}
    bool EqualsWithinTolerance(T v) const override {
        return this->calculator.GreaterThanOrEqual(this->Upper(), v) && this->Passed(v);
    }
};

// On within Tolerance of Value.
template <class T, class C>
class MidState : public OneDimState<T, C> {
public:
    explicit MidState(std::string name) : OneDimState<T, C>(std::move(name)) {}
    bool EqualsWithinTolerance(T v) const override {
        return this->calculator.SmallerThanOrEqual(this->Lower(), v) &&
               this->calculator.GreaterThanOrEqual(this->Upper(), v) && this->Passed(v);
    }
};

// The same test as MidState.
template <class T, class C>
class DistanceState : public MidState<T, C> {
public:
    explicit DistanceState(std::string name) : MidState<T, C>(std::move(name)) {}
};

}  // namespace Zyvo::Util::States
