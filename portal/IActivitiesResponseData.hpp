#pragma once

namespace Zyvo::Portal {

// Marks the entries of an activity list: activities and consent requests, in reply order.
class IActivitiesResponseData {
public:
    virtual ~IActivitiesResponseData() = default;
};

}  // namespace Zyvo::Portal
