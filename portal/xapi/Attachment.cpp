/*
 * Converts attachment descriptions between typed values and JSON. Optional parts are left out when
 * unset, and the error path is fixed as "attachments[]", so a message does not tell which entry
 * failed.
 */
#include "portal/xapi/Attachment.hpp"

namespace Zyvo::Portal::Xapi {

Json Attachment::ToJson() const {
    Json json = Json::object();
    json["usageType"] = usageType;
    Fields::WriteLanguageMap(json, "display", display);
    Fields::WriteLanguageMap(json, "description", description);
    json["contentType"] = contentType;
    json["length"] = length;
    json["sha2"] = sha2;
    if (fileUrl) json["fileUrl"] = *fileUrl;
    return json;
}

Attachment Attachment::FromJson(const Json& json) {
    using namespace Fields;
    RequireObject(json, "attachments[]");
    Attachment attachment;
    attachment.usageType = RequireString(json, "usageType", "attachments[]");
    attachment.display = ReadLanguageMap(json, "display", "attachments[]");
    attachment.description = ReadLanguageMap(json, "description", "attachments[]");
    attachment.contentType = RequireString(json, "contentType", "attachments[]");
    auto length = json.find("length");
    // The tests run in this order because get may be called only on a number; on another type it
    // would throw the JSON library's own exception instead of XapiFormatException. An absent
    // length, null, 3.0 and -1 are all refused with the same message, while 0 passes.
    if (length == json.end() || !length->is_number_integer() || length->get<std::int64_t>() < 0)
        throw XapiFormatException("attachments[].length must be a whole number of bytes");
    attachment.length = length->get<std::int64_t>();
    attachment.sha2 = RequireString(json, "sha2", "attachments[]");
    attachment.fileUrl = OptionalString(json, "fileUrl", "attachments[]");
    return attachment;
}

}  // namespace Zyvo::Portal::Xapi
