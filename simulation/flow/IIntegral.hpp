/*
 * Abstract integration between two double bounds; Integrate is non-const, so implementations may
 * change their state.
 */
#pragma once

namespace Zyvo::Util::Calc {

class IIntegral {
public:
    virtual ~IIntegral() = default;
    virtual double Integrate(double a, double b) = 0;
};

}  // namespace Zyvo::Util::Calc
