#pragma once

namespace Zyvo::Util::Distributions {

// One zone of whole numbers from Min to Max; Mean splits it into two halves of equal probability.
struct DiscreteOneOfZone {
    double Min = 0;
    double Max = 0;
    double Mean = 0;

    DiscreteOneOfZone() = default;
    DiscreteOneOfZone(double min, double max, double mean) : Min(min), Max(max), Mean(mean) {}
};

}  // namespace Zyvo::Util::Distributions
