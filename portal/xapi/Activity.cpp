/*
 * Converts activities and their definitions between typed values and JSON. Reading checks the
 * members it knows by type and gathers the others in the definition's interaction object; writing
 * merges that object back in, so unknown members survive a round trip. Errors carry the path
 * passed in as where, which grows by ".definition" on the way down.
 */
#include "portal/xapi/Activity.hpp"

#include <array>

namespace Zyvo::Portal::Xapi {
namespace {
// The members that have a field of their own. A new field must be listed here too, or its member
// would also be copied into interaction and be written from both places.
constexpr std::array<const char*, 5> kDefinitionMembers = {"name", "description", "type", "moreInfo",
                                                           "extensions"};
bool IsDefinitionMember(const std::string& key) {
    for (const char* member : kDefinitionMembers)
        if (key == member) return true;
    return false;
}
}  // namespace

Json ActivityDefinition::ToJson() const {
    Json json = Json::object();
    Fields::WriteLanguageMap(json, "name", name);
    Fields::WriteLanguageMap(json, "description", description);
    if (type) json["type"] = *type;
    if (moreInfo) json["moreInfo"] = *moreInfo;
    // Interaction members keep their order among themselves but come out after moreInfo and before
    // extensions, wherever they stood in the text read.
    for (auto it = interaction.begin(); it != interaction.end(); ++it) json[it.key()] = *it;
    Fields::WriteExtensions(json, "extensions", extensions);
    return json;
}

ActivityDefinition ActivityDefinition::FromJson(const Json& json, std::string_view where) {
    using namespace Fields;
    RequireObject(json, where);
    ActivityDefinition definition;
    definition.name = ReadLanguageMap(json, "name", where);
    definition.description = ReadLanguageMap(json, "description", where);
    definition.type = OptionalString(json, "type", where);
    definition.moreInfo = OptionalString(json, "moreInfo", where);
    definition.extensions = ReadExtensions(json, "extensions", where);
    // A null in an unknown member is copied as it is, whereas a null in a known one counts as
    // absent and is dropped on writing.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!IsDefinitionMember(it.key())) definition.interaction[it.key()] = *it;
    return definition;
}

Json Activity::ToJson() const {
    Json json = Json::object();
    json["objectType"] = "Activity";
    json["id"] = id;
    if (definition) json["definition"] = definition->ToJson();
    return json;
}

Activity Activity::FromJson(const Json& json, std::string_view where) {
    using namespace Fields;
    RequireObject(json, where);
    // An absent objectType is accepted: {"id":"o"} reads as an activity and is written back with
    // "objectType":"Activity".
    if (auto type = OptionalString(json, "objectType", where); type && *type != "Activity")
        throw XapiFormatException(std::string(where) + ".objectType must be Activity");
    Activity activity;
    activity.id = RequireString(json, "id", where);
    if (activity.id.empty()) throw XapiFormatException(std::string(where) + ".id must not be empty");
    if (auto found = json.find("definition"); found != json.end() && !found->is_null())
        activity.definition = ActivityDefinition::FromJson(*found, std::string(where) + ".definition");
    return activity;
}

}  // namespace Zyvo::Portal::Xapi
