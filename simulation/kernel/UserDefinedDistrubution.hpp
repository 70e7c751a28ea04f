#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zyvo::Util::Distributions {

// An empirical distribution given as points (key, cumulative probability) of its distribution function.
class UserDefinedDistrubution {
public:
    using Points = std::vector<std::pair<std::int64_t, double>>;

    // The points are the caller's list.
    explicit UserDefinedDistrubution(std::shared_ptr<Points> data) : itsData(std::move(data)) {}

    // The first problem found, or the empty text when the points are acceptable.
    std::string checkInput() const;
    // The probability mass of each of `bins` equal bins over the keys; replaces the output list.
    const std::vector<double>& scaleAndOutput(int bins);
    // The last list made by scaleAndOutput.
    std::vector<double>& outPut() { return itsOutPut; }

private:
    std::shared_ptr<Points> itsData;
    std::vector<double> itsOutPut;
};

}  // namespace Zyvo::Util::Distributions
