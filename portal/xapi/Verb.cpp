#include "portal/xapi/Verb.hpp"

namespace Zyvo::Portal::Xapi {

Json Verb::ToJson() const {
    Json json = Json::object();
    json["id"] = id;
    Fields::WriteLanguageMap(json, "display", display);
    return json;
}

Verb Verb::FromJson(const Json& json) {
    Fields::RequireObject(json, "verb");
    Verb verb;
    verb.id = Fields::RequireString(json, "id", "verb");
    if (verb.id.empty()) throw XapiFormatException("verb.id must not be empty");
    verb.display = Fields::ReadLanguageMap(json, "display", "verb");
    return verb;
}

}  // namespace Zyvo::Portal::Xapi
