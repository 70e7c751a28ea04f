#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/Exceptions.hpp"

namespace Zyvo::Portal::Xapi {

// Every xAPI value is written and read with member order kept.
using Json = nlohmann::ordered_json;
// Language tag -> text, in the order written.
using LanguageMap = nlohmann::ordered_map<std::string, std::string>;
// Extension IRI -> any JSON value, in the order written.
using Extensions = nlohmann::ordered_map<std::string, Json>;

// A JSON text or value that is not a valid xAPI value; the message names the member at fault.
class XapiFormatException : public FormatException {
public:
    explicit XapiFormatException(const std::string& message) : FormatException(message) {}
};

namespace Fields {
// Readers shared by the value types; each throws XapiFormatException naming `where`.
const Json& RequireObject(const Json& json, std::string_view where);
std::string RequireString(const Json& object, const char* key, std::string_view where);
std::optional<std::string> OptionalString(const Json& object, const char* key, std::string_view where);
std::optional<bool> OptionalBool(const Json& object, const char* key, std::string_view where);
std::optional<double> OptionalNumber(const Json& object, const char* key, std::string_view where);
LanguageMap ReadLanguageMap(const Json& object, const char* key, std::string_view where);
Extensions ReadExtensions(const Json& object, const char* key, std::string_view where);
void WriteLanguageMap(Json& object, const char* key, const LanguageMap& map);
void WriteExtensions(Json& object, const char* key, const Extensions& extensions);
}  // namespace Fields

}  // namespace Zyvo::Portal::Xapi
