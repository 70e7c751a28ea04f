/*
 * Declares the context of a statement: who and what surrounds it, as optional parts built from the
 * agent and activity types. Each type converts itself with ToJson and FromJson, and Context calls
 * those of its parts.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Guid.hpp"
#include "portal/xapi/Activity.hpp"
#include "portal/xapi/Agent.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

struct ContextActivities {
    std::vector<Activity> parent;
    std::vector<Activity> grouping;
    std::vector<Activity> category;
    std::vector<Activity> other;

    // Tells whether there is anything to write, as ToJson gives an empty object in that case.
    bool Empty() const { return parent.empty() && grouping.empty() && category.empty() && other.empty(); }
    Json ToJson() const;
    // Each list may be written as one activity or an array of them.
    static ContextActivities FromJson(const Json& json);
    friend bool operator==(const ContextActivities&, const ContextActivities&) = default;
};

struct StatementRef {
    Guid id;
    Json ToJson() const;
    static StatementRef FromJson(const Json& json, std::string_view where);
    friend bool operator==(const StatementRef&, const StatementRef&) = default;
};

// An unset optional or empty extensions means that the member is absent from the JSON.
struct Context {
    std::optional<Guid> registration;
    std::optional<Agent> instructor;
    std::optional<Agent> team;
    std::optional<ContextActivities> contextActivities;
    std::optional<std::string> revision;
    std::optional<std::string> platform;
    std::optional<std::string> language;
    std::optional<StatementRef> statement;
    Extensions extensions;

    Json ToJson() const;
    static Context FromJson(const Json& json);
    // Order counts in this comparison: Extensions is a vector of pairs underneath, so the same
    // entries in another order are unequal.
    friend bool operator==(const Context&, const Context&) = default;
};

}  // namespace Zyvo::Portal::Xapi
