#pragma once

#include <optional>
#include <string>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal::Xapi {

struct Score {
    std::optional<double> scaled;
    std::optional<double> raw;
    std::optional<double> min;
    std::optional<double> max;

    Json ToJson() const;
    static Score FromJson(const Json& json);
    friend bool operator==(const Score&, const Score&) = default;
};

struct Result {
    std::optional<Score> score;
    std::optional<bool> success;
    std::optional<bool> completion;
    std::optional<std::string> response;
    std::optional<std::string> duration;  // ISO 8601 duration
    Extensions extensions;

    Json ToJson() const;
    static Result FromJson(const Json& json);
    friend bool operator==(const Result&, const Result&) = default;
};

}  // namespace Zyvo::Portal::Xapi
