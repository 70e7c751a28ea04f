/*
 * Declares the value type for one attachment of a statement, holding its description and not its
 * bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

// Code fills this by position in a braced list, so the order of the fields matters.
struct Attachment {
    std::string usageType;  // IRI
    LanguageMap display;
    LanguageMap description;
    std::string contentType;
    std::int64_t length = 0;
    std::string sha2;  // hexadecimal SHA-256 of the bytes
    std::optional<std::string> fileUrl;

    Json ToJson() const;
    static Attachment FromJson(const Json& json);
    friend bool operator==(const Attachment&, const Attachment&) = default;
};

}  // namespace Zyvo::Portal::Xapi
