/*
 * Reads and writes single members of a JSON object for the value types, turning wrong types into
 * XapiFormatException with the path of the member. The readers look members up through one helper,
 * so absent and null mean the same to them all. Callers check the enclosing value with
 * RequireObject first, since a lookup in a non-object finds nothing and would look like an absent
 * member.
 */
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi::Fields {
namespace {

// Being noreturn, it lets the readers carry on after the type check without a return of their own.
[[noreturn]] void Fail(std::string_view where, const char* key, const char* expected) {
    throw XapiFormatException(std::string(where) + "." + key + " must be " + expected);
}

// The pointer refers into object and is valid only while that object lives and is not changed.
const Json* Member(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

}  // namespace

const Json& RequireObject(const Json& json, std::string_view where) {
    if (!json.is_object()) throw XapiFormatException(std::string(where) + " must be a JSON object");
    return json;
}

std::string RequireString(const Json& object, const char* key, std::string_view where) {
    const Json* value = Member(object, key);
    // A null also ends here and is reported as missing, not as having the wrong type.
    if (!value) throw XapiFormatException(std::string(where) + "." + key + " is missing");
    if (!value->is_string()) Fail(where, key, "a string");
    return value->get<std::string>();
}

std::optional<std::string> OptionalString(const Json& object, const char* key, std::string_view where) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) Fail(where, key, "a string");
    return value->get<std::string>();
}

std::optional<bool> OptionalBool(const Json& object, const char* key, std::string_view where) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    // There is no conversion: 1 and "true" are refused.
    if (!value->is_boolean()) Fail(where, key, "true or false");
    return value->get<bool>();
}

std::optional<double> OptionalNumber(const Json& object, const char* key, std::string_view where) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) Fail(where, key, "a number");
    return value->get<double>();
}

LanguageMap ReadLanguageMap(const Json& object, const char* key, std::string_view where) {
    LanguageMap map;
    const Json* value = Member(object, key);
    if (!value) return map;
    if (!value->is_object()) Fail(where, key, "a language map");
    for (auto it = value->begin(); it != value->end(); ++it) {
        // The message names the map, not the language: a number under "en-US" in name gives
        // "object.definition.name must be a language map of strings".
        if (!it->is_string()) Fail(where, key, "a language map of strings");
        map.emplace(it.key(), it->get<std::string>());
    }
    return map;
}

Extensions ReadExtensions(const Json& object, const char* key, std::string_view where) {
    Extensions extensions;
    const Json* value = Member(object, key);
    if (!value) return extensions;
    if (!value->is_object()) Fail(where, key, "an object");
    // A null inside the extensions is kept as a value, unlike a null in place of the whole member.
    // Json(*it) makes the copy that emplace takes over; with braces the value could end up wrapped
    // in an array.
    for (auto it = value->begin(); it != value->end(); ++it) extensions.emplace(it.key(), Json(*it));
    return extensions;
}

void WriteLanguageMap(Json& object, const char* key, const LanguageMap& map) {
    // An empty map is not written, so an empty object in the text read is gone after a round trip,
    // though the values compare equal.
    if (map.empty()) return;
    Json out = Json::object();
    for (const auto& [language, text] : map) out[language] = text;
    object[key] = std::move(out);
}

void WriteExtensions(Json& object, const char* key, const Extensions& extensions) {
    if (extensions.empty()) return;
    Json out = Json::object();
    // Entries are added in map order, and the ordered Json keeps it, so the text lists them as
    // they were read.
    for (const auto& [iri, value] : extensions) out[iri] = value;
    object[key] = std::move(out);
}

}  // namespace Zyvo::Portal::Xapi::Fields
