/*
 * Converts a statement's context, with its grouped activities and statement reference, between
 * typed values and JSON. Context::FromJson hands each nested value to the reader of its type
 * together with a path such as "context.instructor", so an error names the member at fault. An
 * absent or null member leaves its field unset, and unset fields are left out on writing. The
 * first fault found ends the reading with an exception.
 */
#include "portal/xapi/Context.hpp"

namespace Zyvo::Portal::Xapi {
namespace {

// Fails in two steps with different messages: RequireString reports an absent or non-string
// member, and a string that does not parse is reported as not being a UUID.
Guid ReadGuid(const Json& object, const char* key, std::string_view where) {
    std::string text = Fields::RequireString(object, key, where);
    std::optional<Guid> guid = Guid::Parse(text);
    if (!guid) throw XapiFormatException(std::string(where) + "." + key + " must be a UUID");
    return *guid;
}

void WriteList(Json& json, const char* key, const std::vector<Activity>& list) {
    if (list.empty()) return;
    Json array = Json::array();
    for (const Activity& activity : list) array.push_back(activity.ToJson());
    json[key] = std::move(array);
}

// An absent, null or empty list all give an empty vector, which WriteList then leaves out. A
// single object becomes a list of one and is written back as an array: "parent":{...} turns into
// "parent":[{...}].
std::vector<Activity> ReadList(const Json& json, const char* key) {
    std::vector<Activity> list;
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return list;
    std::string where = std::string("context.contextActivities.") + key;
    if (found->is_object()) {
        list.push_back(Activity::FromJson(*found, where));
    } else if (found->is_array()) {
        for (const Json& item : *found) list.push_back(Activity::FromJson(item, where));
    } else {
        throw XapiFormatException(where + " must be an activity or an array of activities");
    }
    return list;
}

}  // namespace

Json ContextActivities::ToJson() const {
    Json json = Json::object();
    WriteList(json, "parent", parent);
    WriteList(json, "grouping", grouping);
    WriteList(json, "category", category);
    WriteList(json, "other", other);
    return json;
}

ContextActivities ContextActivities::FromJson(const Json& json) {
    Fields::RequireObject(json, "context.contextActivities");
    // The lists are matched to the fields by position and all have the same type, so a changed
    // field order in ContextActivities would compile and silently swap them.
    return ContextActivities{ReadList(json, "parent"), ReadList(json, "grouping"), ReadList(json, "category"),
                             ReadList(json, "other")};
}

// A braced list of pairs that each begin with a string is taken by the JSON library as an object,
// not as an array of arrays.
Json StatementRef::ToJson() const { return Json{{"objectType", "StatementRef"}, {"id", id.ToString()}}; }

StatementRef StatementRef::FromJson(const Json& json, std::string_view where) {
    Fields::RequireObject(json, where);
    if (Fields::OptionalString(json, "objectType", where).value_or("") != "StatementRef")
        throw XapiFormatException(std::string(where) + ".objectType must be StatementRef");
    return StatementRef{ReadGuid(json, "id", where)};
}

Json Context::ToJson() const {
    Json json = Json::object();
    if (registration) json["registration"] = registration->ToString();
    if (instructor) json["instructor"] = instructor->ToJson();
    if (team) json["team"] = team->ToJson();
    // A value that is set but has four empty lists is written as an empty object, and reads back
    // as set rather than as absent.
    if (contextActivities) json["contextActivities"] = contextActivities->ToJson();
    if (revision) json["revision"] = *revision;
    if (platform) json["platform"] = *platform;
    if (language) json["language"] = *language;
    if (statement) json["statement"] = statement->ToJson();
    Fields::WriteExtensions(json, "extensions", extensions);
    return json;
}

Context Context::FromJson(const Json& json) {
    using namespace Fields;
    RequireObject(json, "context");
    Context context;
    // The const operator[] must not be called with an absent key, so contains has to come first.
    if (json.contains("registration") && !json["registration"].is_null())
        context.registration = ReadGuid(json, "registration", "context");
    if (auto found = json.find("instructor"); found != json.end() && !found->is_null())
        context.instructor = Agent::FromJson(*found, "context.instructor");
    if (auto found = json.find("team"); found != json.end() && !found->is_null()) {
        context.team = Agent::FromJson(*found, "context.team");
        // Agent::FromJson accepts both kinds, so the group rule is checked here. A team without an
        // objectType reads as an agent and is refused.
        if (!context.team->IsGroup()) throw XapiFormatException("context.team must be a group");
    }
    if (auto found = json.find("contextActivities"); found != json.end() && !found->is_null())
        context.contextActivities = ContextActivities::FromJson(*found);
    context.revision = OptionalString(json, "revision", "context");
    context.platform = OptionalString(json, "platform", "context");
    context.language = OptionalString(json, "language", "context");
    if (auto found = json.find("statement"); found != json.end() && !found->is_null())
        context.statement = StatementRef::FromJson(*found, "context.statement");
    context.extensions = ReadExtensions(json, "extensions", "context");
    return context;
}

}  // namespace Zyvo::Portal::Xapi
