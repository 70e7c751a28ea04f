#pragma once

#include <string>

#include "portal/XapiVocabulary.hpp"

// The IRIs that the work sessions read from the launch statement and write into their own statements, besides
// those the portal client names (Portal::Vocabulary).
namespace Zyvo::Work::Vocabulary {

using Portal::Vocabulary::Portal;

// The scheme and host of the maker's exploration service, a build constant like the portal's vocabulary base.
inline const std::string TrekoraBase = "https://trekora.zyvo.example";
inline std::string Trekora(std::string_view path) { return TrekoraBase + std::string(path); }

inline const std::string WorkMasterExtension = Portal("/isa95/workmaster");
inline const std::string WorkAlertsUrlExtension = Portal("/isa95/workalerts-url");
inline const std::string ApiKeyExtension = Portal("/xapi/extensions/apiKey");
inline const std::string NickNameExtension = Portal("/xapi/extensions/nickName");
inline const std::string RoomExtension = Portal("/xapi/extensions/room");
inline const std::string MaterialType = Portal("/isa95/material");
inline const std::string TrekoraCategory = Portal("/xapi/categories/trekora");

inline const std::string ActivityStreamsProduct = "http://activitystrea.ms/schema/1.0/product";
inline const std::string OpenLearningComment = "https://w3id.org/xapi/openlearning/extensions/comment";
inline const std::string SupportingMediaUsage = "http://id.tincanapi.com/attachment/supporting_media";

}  // namespace Zyvo::Work::Vocabulary
