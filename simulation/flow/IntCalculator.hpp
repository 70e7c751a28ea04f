#pragma once

#include <cstdint>
#include <limits>

#include "simulation/flow/ICalculator.hpp"

namespace Zyvo::Util::Calc {

// 32-bit two's complement arithmetic that wraps instead of overflowing, and a division that never traps.
class IntCalculator : public ICalculator<std::int32_t> {
public:
    using T = std::int32_t;

    T Add(T a, T b) const override {
        return Wrap(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    T Subtract(T a, T b) const override {
        return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    T Multiply(T a, T b) const override {
        return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // Truncates toward zero; 0 for a divisor of 0; the smallest int divided by -1 stays the smallest int.
    T Divide(T a, T b) const override {
        if (b == 0) return 0;
        if (a == std::numeric_limits<T>::min() && b == -1) return a;
        return a / b;
    }
    bool Equal(T a, T b) const override { return a == b; }
    bool GreaterThan(T a, T b) const override { return a > b; }
    bool GreaterThanOrEqual(T a, T b) const override { return a >= b; }
    bool SmallerThan(T a, T b) const override { return a < b; }
    bool SmallerThanOrEqual(T a, T b) const override { return a <= b; }

private:
    static T Wrap(std::uint32_t value) { return static_cast<T>(value); }
};

}  // namespace Zyvo::Util::Calc
