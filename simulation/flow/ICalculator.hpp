/*
 * Lets generic code do arithmetic and comparisons through a virtual interface for its number type.
 * FloatingCalculator supplies the operators once, and the float and double classes only fix T.
 * These calculators hold no state, so one instance can serve many callers.
 */
#pragma once

namespace Zyvo::Util::Calc {

// Arithmetic for generic code that computes with int, float or double alike.
template <class T>
class ICalculator {
public:
    virtual ~ICalculator() = default;

    virtual T Add(T a, T b) const = 0;
    virtual T Subtract(T a, T b) const = 0;
    virtual T Multiply(T a, T b) const = 0;
    virtual T Divide(T a, T b) const = 0;
    virtual bool Equal(T a, T b) const = 0;
    virtual bool GreaterThan(T a, T b) const = 0;
    virtual bool GreaterThanOrEqual(T a, T b) const = 0;
    virtual bool SmallerThan(T a, T b) const = 0;
    virtual bool SmallerThanOrEqual(T a, T b) const = 0;
};

// The floating-point calculators: IEEE arithmetic and comparison.
template <class T>
class FloatingCalculator : public ICalculator<T> {
public:
    T Add(T a, T b) const override { return a + b; }
    T Subtract(T a, T b) const override { return a - b; }
    T Multiply(T a, T b) const override { return a * b; }
    // Division by zero does not throw: 1.0 / 0.0 gives infinity and 0.0 / 0.0 gives NaN.
    T Divide(T a, T b) const override { return a / b; }
    // Exact, with no tolerance: in double, 0.1 + 0.2 does not equal 0.3, and NaN does not equal
    // itself.
    bool Equal(T a, T b) const override { return a == b; }
    bool GreaterThan(T a, T b) const override { return a > b; }
    bool GreaterThanOrEqual(T a, T b) const override { return a >= b; }
    bool SmallerThan(T a, T b) const override { return a < b; }
    bool SmallerThanOrEqual(T a, T b) const override { return a <= b; }
};

class FloatCalculator : public FloatingCalculator<float> {};
class DoubleCalculator : public FloatingCalculator<double> {};

}  // namespace Zyvo::Util::Calc
