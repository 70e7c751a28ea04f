#include "simulation/kernel/UserDefinedDistrubution.hpp"

namespace Zyvo::Util::Distributions {

std::string UserDefinedDistrubution::checkInput() const {
    if (!itsData || itsData->size() < 3) return "Too few arguments";
    const Points& points = *itsData;
    if (points.front().first < 0) return "Negative value with key";
    if (points.front().second < 0) return "Negative value with distrubution";
    // Each point against the one before it, so a distribution function that falls anywhere is refused.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].first <= points[i - 1].first) return "Wrong order with key";
        if (points[i].second < points[i - 1].second) return "Wrong order with distrubution";
    }
    if (points.back().second > 1.001) return "Distrubution can not exceed 1";
    if (points.back().second < 0.98) return "Last distrubution should be 1";
    return "";
}

const std::vector<double>& UserDefinedDistrubution::scaleAndOutput(int bins) {
    if (!itsData || itsData->empty() || bins <= 0) return itsOutPut;
    const Points& points = *itsData;
    const auto n = static_cast<std::size_t>(bins);
    const double last = static_cast<double>(points.back().first);
    std::vector<double> cumulative;
    cumulative.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double b = (static_cast<double>(i) + 0.9999) / static_cast<double>(n);
        std::pair<std::int64_t, double> previous{0, 0.0};
        for (const auto& point : points) {
            const double c = static_cast<double>(point.first) / last;
            if (c > b) {
                const double d = static_cast<double>(previous.first) / last;
                const double f = c - d > 0.000001 ? (b - d) / (c - d) : c - d;
                cumulative.push_back(previous.second + (point.second - previous.second) * f);
                break;
            }
            previous = point;
        }
    }
    while (cumulative.size() < n) cumulative.push_back(1.0);
    itsOutPut.clear();
    double before = 0;
    for (double value : cumulative) {
        itsOutPut.push_back(value - before);
        before = value;
    }
    return itsOutPut;
}

}  // namespace Zyvo::Util::Distributions
