#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Guid.hpp"
#include "portal/xapi/Activity.hpp"
#include "portal/xapi/Agent.hpp"
#include "portal/xapi/Attachment.hpp"
#include "portal/xapi/Context.hpp"
#include "portal/xapi/Json.hpp"
#include "portal/xapi/Result.hpp"
#include "portal/xapi/Verb.hpp"

namespace Zyvo::Portal::Xapi {

// What a statement is about: an activity, an agent or group, or another statement.
using StatementTarget = std::variant<Activity, Agent, StatementRef>;

struct Statement {
    std::optional<Guid> id;
    Agent actor;
    Verb verb;
    StatementTarget object = Activity{};
    std::optional<Result> result;
    std::optional<Context> context;
    std::optional<std::string> timestamp;
    std::optional<std::string> stored;
    std::optional<Agent> authority;
    std::optional<std::string> version;
    std::vector<Attachment> attachments;

    // The object as an activity, or null when it is something else.
    const Activity* ObjectActivity() const { return std::get_if<Activity>(&object); }
    Activity* ObjectActivity() { return std::get_if<Activity>(&object); }

    Json ToJson() const;
    // The compact JSON text.
    std::string ToJsonText() const;
    // A JSON array of this one statement, compact: the body of a statements POST.
    std::string ToJsonArrayText() const;
    // Throws XapiFormatException naming the member at fault.
    static Statement FromJson(const Json& json);
    // Throws XapiFormatException also for text that is no JSON.
    static Statement FromJsonText(std::string_view text);
    friend bool operator==(const Statement&, const Statement&) = default;
};

}  // namespace Zyvo::Portal::Xapi
