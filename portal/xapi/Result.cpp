#include "portal/xapi/Result.hpp"

namespace Zyvo::Portal::Xapi {

Json Score::ToJson() const {
    Json json = Json::object();
    if (scaled) json["scaled"] = *scaled;
    if (raw) json["raw"] = *raw;
    if (min) json["min"] = *min;
    if (max) json["max"] = *max;
    return json;
}

Score Score::FromJson(const Json& json) {
    using namespace Fields;
    RequireObject(json, "result.score");
    Score score{OptionalNumber(json, "scaled", "result.score"), OptionalNumber(json, "raw", "result.score"),
                OptionalNumber(json, "min", "result.score"), OptionalNumber(json, "max", "result.score")};
    if (score.scaled && (*score.scaled < -1.0 || *score.scaled > 1.0))
        throw XapiFormatException("result.score.scaled must lie in -1 ... 1");
    if (score.min && score.max && *score.min > *score.max)
        throw XapiFormatException("result.score.min must not exceed result.score.max");
    if (score.raw && ((score.min && *score.raw < *score.min) || (score.max && *score.raw > *score.max)))
        throw XapiFormatException("result.score.raw must lie in min ... max");
    return score;
}

Json Result::ToJson() const {
    Json json = Json::object();
    if (score) json["score"] = score->ToJson();
    if (success) json["success"] = *success;
    if (completion) json["completion"] = *completion;
    if (response) json["response"] = *response;
    if (duration) json["duration"] = *duration;
    Fields::WriteExtensions(json, "extensions", extensions);
    return json;
}

Result Result::FromJson(const Json& json) {
    using namespace Fields;
    RequireObject(json, "result");
    Result result;
    if (auto found = json.find("score"); found != json.end() && !found->is_null())
        result.score = Score::FromJson(*found);
    result.success = OptionalBool(json, "success", "result");
    result.completion = OptionalBool(json, "completion", "result");
    result.response = OptionalString(json, "response", "result");
    result.duration = OptionalString(json, "duration", "result");
    result.extensions = ReadExtensions(json, "extensions", "result");
    return result;
}

}  // namespace Zyvo::Portal::Xapi
