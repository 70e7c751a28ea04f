#include "portal/xapi/Statement.hpp"

#include "portal/xapi/Timestamp.hpp"

namespace Zyvo::Portal::Xapi {
namespace {

Json TargetToJson(const StatementTarget& target) {
    return std::visit([](const auto& value) { return value.ToJson(); }, target);
}

StatementTarget TargetFromJson(const Json& json) {
    Fields::RequireObject(json, "object");
    std::string type = Fields::OptionalString(json, "objectType", "object").value_or("Activity");
    if (type == "Activity") return Activity::FromJson(json, "object");
    if (type == "Agent" || type == "Group") return Agent::FromJson(json, "object");
    if (type == "StatementRef") return StatementRef::FromJson(json, "object");
    throw XapiFormatException("object.objectType " + type + " is not supported");
}

std::optional<std::string> ReadTimestamp(const Json& json, const char* key) {
    std::optional<std::string> text = Fields::OptionalString(json, key, "statement");
    if (text && !IsTimestamp(*text))
        throw XapiFormatException(std::string("statement.") + key + " must be an ISO 8601 date-time");
    return text;
}

}  // namespace

Json Statement::ToJson() const {
    Json json = Json::object();
    if (id) json["id"] = id->ToString();
    json["actor"] = actor.ToJson();
    json["verb"] = verb.ToJson();
    json["object"] = TargetToJson(object);
    if (result) json["result"] = result->ToJson();
    if (context) json["context"] = context->ToJson();
    if (timestamp) json["timestamp"] = *timestamp;
    if (stored) json["stored"] = *stored;
    if (authority) json["authority"] = authority->ToJson();
    if (version) json["version"] = *version;
    if (!attachments.empty()) {
        Json list = Json::array();
        for (const Attachment& attachment : attachments) list.push_back(attachment.ToJson());
        json["attachments"] = std::move(list);
    }
    return json;
}

std::string Statement::ToJsonText() const { return ToJson().dump(); }

std::string Statement::ToJsonArrayText() const { return Json::array({ToJson()}).dump(); }

Statement Statement::FromJson(const Json& json) {
    using namespace Fields;
    RequireObject(json, "statement");
    Statement statement;
    if (auto text = OptionalString(json, "id", "statement")) {
        statement.id = Guid::Parse(*text);
        if (!statement.id) throw XapiFormatException("statement.id must be a UUID");
    }
    auto member = [&](const char* key) -> const Json* {
        auto found = json.find(key);
        return found == json.end() || found->is_null() ? nullptr : &*found;
    };
    const Json* actor = member("actor");
    const Json* verb = member("verb");
    const Json* object = member("object");
    if (!actor) throw XapiFormatException("statement.actor is missing");
    if (!verb) throw XapiFormatException("statement.verb is missing");
    if (!object) throw XapiFormatException("statement.object is missing");
    statement.actor = Agent::FromJson(*actor, "actor");
    statement.verb = Verb::FromJson(*verb);
    statement.object = TargetFromJson(*object);
    if (const Json* result = member("result")) statement.result = Result::FromJson(*result);
    if (const Json* context = member("context")) statement.context = Context::FromJson(*context);
    statement.timestamp = ReadTimestamp(json, "timestamp");
    statement.stored = ReadTimestamp(json, "stored");
    if (const Json* authority = member("authority"))
        statement.authority = Agent::FromJson(*authority, "authority");
    statement.version = OptionalString(json, "version", "statement");
    if (const Json* list = member("attachments")) {
        if (!list->is_array()) throw XapiFormatException("statement.attachments must be an array");
        for (const Json& item : *list) statement.attachments.push_back(Attachment::FromJson(item));
    }
    return statement;
}

Statement Statement::FromJsonText(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw XapiFormatException("statement text is not JSON");
    return FromJson(json);
}

}  // namespace Zyvo::Portal::Xapi
