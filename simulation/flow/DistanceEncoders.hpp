#pragma once

#include <string>

#include "core/Exceptions.hpp"
#include "simulation/flow/detail/ItemText.hpp"

namespace Zyvo::Util::Calc {

// Maps positions to encoded values (a sensor's reading, for instance). The float form of EncoderValue is
// EncoderValueOfFloat, so that it does not collide with EncoderValue(T) when T is float.
template <class T>
class IDistanceEncoder {
public:
    virtual ~IDistanceEncoder() = default;
    virtual T EncoderValueOfFloat(float distance) = 0;
    virtual T EncoderValue(T distance) = 0;
};

template <class T>
class ILinearDistanceEncoder : public IDistanceEncoder<T> {
public:
    virtual T StartEncoderValue() const = 0;
    virtual T EndEncoderValue() const = 0;
};

// Hands back the distance unchanged.
template <class T>
class DummyDistanceEncoder : public IDistanceEncoder<T> {
public:
    T EncoderValueOfFloat(float distance) override { return static_cast<T>(distance); }
    T EncoderValue(T distance) override { return distance; }
};

// start + (end - start) * distance / max, for distances from 0 to max, in the calculator's arithmetic.
template <class T, class C>
class LinearDistanceEncoder : public ILinearDistanceEncoder<T> {
public:
    LinearDistanceEncoder() = default;
    LinearDistanceEncoder(T start, T end, T max)
        : _startencodervalue(start), _endencodervalue(end), _maxdistance(max) {}

    T StartEncoderValue() const override { return _startencodervalue; }
    T EndEncoderValue() const override { return _endencodervalue; }
    T EncoderValueOfFloat(float distance) override { return EncoderValue(static_cast<T>(distance)); }
    T EncoderValue(T distance) override {
        if (calculator.SmallerThan(distance, T{})) {
            throw ArgumentException("In EncoderValue distance should be >=0 , was " +
                                    Collections::ItemText(distance));
        }
        if (calculator.GreaterThan(distance, _maxdistance)) {
            throw ArgumentException(
                "In EncoderValue distance should be <= " + Collections::ItemText(_maxdistance) + " , was " +
                Collections::ItemText(distance));
        }
        T span = calculator.Subtract(_endencodervalue, _startencodervalue);
        return calculator.Add(_startencodervalue,
                              calculator.Divide(calculator.Multiply(span, distance), _maxdistance));
    }

private:
    T _startencodervalue{};
    T _endencodervalue{};
    T _maxdistance{};
    static inline C calculator{};
};

}  // namespace Zyvo::Util::Calc
