#pragma once

namespace Zyvo::Simulator::Mathematics {

class MathHelper {
public:
    // dist1 lies within [dist2 - tolerance, dist2 + tolerance], bounds included; false for any NaN.
    static bool EqualsWithinTolerance(double dist1, double dist2, double tolerance) {
        return dist2 - tolerance <= dist1 && dist1 <= dist2 + tolerance;
    }
};

}  // namespace Zyvo::Simulator::Mathematics
