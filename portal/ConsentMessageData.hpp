/*
 * Plain data with no checks of its own; deriving from IActivitiesResponseData lets a consent
 * request stand in one list with activities, and the two answer IDs are shared by all instances.
 */
#pragma once

#include <string>

#include "core/Guid.hpp"
#include "portal/IActivitiesResponseData.hpp"
#include "portal/xapi/Activity.hpp"
#include "portal/xapi/Agent.hpp"

namespace Zyvo::Portal {

// A consent request of an activity list.
class ConsentMessageData : public IActivitiesResponseData {
public:
    static inline const std::string AcceptID = "Accept";
    static inline const std::string RejectID = "Reject";

    Guid ID;
    Xapi::Agent Actor;
    Xapi::Activity Activity;
    std::string Message;
    std::string AcceptButtonText;
    std::string RejectButtonText;
    std::string FallbackMessage;
};

}  // namespace Zyvo::Portal
