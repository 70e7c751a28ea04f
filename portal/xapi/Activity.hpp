#pragma once

#include <optional>
#include <string>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

struct ActivityDefinition {
    LanguageMap name;
    LanguageMap description;
    std::optional<std::string> type;  // IRI
    std::optional<std::string> moreInfo;
    Extensions extensions;
    // The interaction members (interactionType, choices, ...) kept as read so a statement travels unchanged.
    Json interaction = Json::object();

    Json ToJson() const;
    static ActivityDefinition FromJson(const Json& json, std::string_view where);
    friend bool operator==(const ActivityDefinition&, const ActivityDefinition&) = default;
};

struct Activity {
    std::string id;  // IRI, kept exactly as written
    std::optional<ActivityDefinition> definition;

    Json ToJson() const;
    static Activity FromJson(const Json& json, std::string_view where = "object");
    friend bool operator==(const Activity&, const Activity&) = default;
};

}  // namespace Zyvo::Portal::Xapi
