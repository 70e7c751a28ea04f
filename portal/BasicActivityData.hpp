#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Guid.hpp"
#include "portal/IActivitiesResponseData.hpp"

namespace Zyvo::Portal {

// One activity of a learner's list. Strings that the list did not fill are none.
class BasicActivityData : public IActivitiesResponseData {
public:
    std::optional<std::string> _ActorName;
    std::optional<std::string> _ActorIdentifier;
    std::optional<std::string> _LoginToken;
    std::optional<std::vector<std::string>> _PlayerRoles;
    std::string _ActivityURL;  // the activity's IRI as the statement held it
    std::optional<std::string> _ActivityName;
    std::optional<std::string> _StartDate;
    std::optional<std::string> _EndDate;
    std::optional<std::string> _ThumbnailURL;
    Guid _RegistrationID;
    std::optional<std::string> _Organizer;
};

// A stored data asset holding one list entry.
struct BasicActivityMockData {
    BasicActivityData _BasicActivityData;
};

}  // namespace Zyvo::Portal
