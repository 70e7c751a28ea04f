#pragma once

#include <string>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

struct Verb {
    std::string id;  // IRI
    LanguageMap display;

    Json ToJson() const;
    static Verb FromJson(const Json& json);
    friend bool operator==(const Verb&, const Verb&) = default;
};

}  // namespace Zyvo::Portal::Xapi
