#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zyvo::Simulator::TimeValues {

// The sink of time series, outside the kernel. It does its work asynchronously as it sees fit: the kernel
// neither waits for it nor looks at its results.
class ITVUpdater {
public:
    virtual ~ITVUpdater() = default;
    virtual bool Connect() = 0;
    virtual void Update(const std::string& objectId, const std::string& attributeName,
                        const std::string& valueType, const std::string& alias, bool multipleValues,
                        bool aggregatedData, double simulatedTime,
                        const std::vector<std::string>& values) = 0;
    virtual void ObjectMapping(const std::string& objectId, const std::string& attributeName,
                               const std::string& alias,
                               const std::optional<std::vector<std::string>>& tags) = 0;
};

}  // namespace Zyvo::Simulator::TimeValues
